#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "export/BuiltInGifExport.h"
#include "export/GifEncoderChoice.h"
#include "export/SelectionCheck.h"

namespace exporting {

struct ExportContext;

// The GIF export through the built-in encoder, chosen on the GIF tab next to the ffmpeg runs:
// the same checks, selection, size, rate, save dialog and alerts, with the encoding on worker
// threads under a progress window that counts frames and can be cancelled. Also keeps the
// encoder and dither choice in the settings file. Main thread only.
class BuiltInGifFlow : public QObject {
    Q_OBJECT

  public:
    struct Services {
        // Before an export: the working folders it uses are usable (else it has said why).
        std::function<bool(std::initializer_list<QString> folders)> foldersUsable;
        // The save dialog, the move and the success alert for the produced GIF; `note`, when not
        // empty, says which frames were left out.
        std::function<void(const QString& producedPath, const QString& note)> saveProduced;
    };

    BuiltInGifFlow(ExportContext& context, Services services, QObject* parent = nullptr);

    GifEncoderKind chosenEncoder() const;
    // The GIF tab's controls are on or off; the dither box is on only for the built-in encoder.
    void setControlsEnabled(bool enabled);
    // The export; returns at once with the encoder running, or after an alert.
    void OnGIFExport();
    bool isRunning() const { return exporter_->isRunning(); }

  private:
    void loadChoice();
    void rememberChoice();
    void applyChoiceToControls();
    SelectionCheck selectedFrames(std::uint64_t first, std::uint64_t end) const;
    void showProgress(std::size_t done, std::size_t total);
    void encodingFinished(const gifencoder::GifEncodeResult& result);
    QString failureText(const gifencoder::GifEncodeResult& result) const;

    ExportContext& context_;
    Services services_;
    BuiltInGifExport* exporter_;
    bool controlsEnabled_ = true;
    QString producedPath_;
    // The recording's frame number of each frame handed to the encoder, for its messages.
    std::vector<std::uint64_t> frameNumbers_;
    std::uint64_t firstFrame_ = 0;
    // The frames of the selection left out of the export, for the success alert.
    SelectionCheck leftOut_;
};

}  // namespace exporting
