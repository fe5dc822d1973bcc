#pragma once

#include <functional>

class QCheckBox;
class QComboBox;
class QSettings;
class QString;

namespace recording {
class CompressedFrameList;
}

namespace exporting {

// What the built-in GIF encoder's export uses beyond the GIF export's own context: the recording
// held in memory, the settings file that remembers the encoder choice, its two controls and the
// texts of its progress and failures.
struct BuiltInGifContext {
    const recording::CompressedFrameList& array_Images;
    QSettings& settings;
    QComboBox* comboGIFEncoder = nullptr;
    QCheckBox* checkGIFDither = nullptr;
    const QString& s_IDD_PROGRESS_GIF_FRAMES;
    const QString& s_IDD_GIF_FRAME_UNREADABLE;
    const QString& s_IDD_GIF_WRITE_FAILED;
    // Ctrl+Q while the progress window holds the keyboard.
    std::function<void()> quit;
};

}  // namespace exporting
