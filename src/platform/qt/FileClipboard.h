#pragma once

#include <QString>
#include <memory>

class QMimeData;

namespace platform {

// A file as the clipboard offers it: its address (text/uri-list), so that a file manager or a
// chat pastes the file, and its bytes under its own type (image/gif, video/mp4, ...), so that
// an editor pastes the picture. Files above kClipboardBytesLimit go as their address alone.
std::unique_ptr<QMimeData> fileMimeData(const QString& path);

inline constexpr qint64 kClipboardBytesLimit = 256LL * 1024 * 1024;

// Puts the file on the desktop's clipboard, which the app serves while it runs. False when the
// file cannot be read. Main thread only.
bool copyFileToClipboard(const QString& path);

}  // namespace platform
