#include "export/BuiltInGifFlow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "export/BuiltInGifContext.h"
#include "export/ExportController.h"
#include "export/FrameCheck.h"
#include "export/FrameProbe.h"
#include "export/GifExportPlan.h"
#include "export/GifSettings.h"
#include "export/LeftOutNote.h"
#include "export/SelectionCheck.h"
#include "framestore/FrameFiles.h"
#include "gifencoder/PngFrameSource.h"
#include "gifencoder/RecordingFrameSource.h"
#include "platform/FilledInText.h"
#include "platform/ProgressSheet.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

BuiltInGifFlow::BuiltInGifFlow(ExportContext& context, Services services, QObject* parent)
    : QObject(parent),
      context_(context),
      services_(std::move(services)),
      exporter_(new BuiltInGifExport(this)) {
    connect(exporter_, &BuiltInGifExport::progressed, this, &BuiltInGifFlow::showProgress);
    connect(exporter_, &BuiltInGifExport::finished, this, &BuiltInGifFlow::encodingFinished);
    loadChoice();
    const BuiltInGifContext& c = context_.builtInGif;
    connect(c.comboGIFEncoder, &QComboBox::currentIndexChanged, this, [this] {
        applyChoiceToControls();
        rememberChoice();
    });
    connect(c.checkGIFDither, &QCheckBox::toggled, this, [this] { rememberChoice(); });
}

GifEncoderKind BuiltInGifFlow::chosenEncoder() const {
    return context_.builtInGif.comboGIFEncoder->currentIndex() ==
                   static_cast<int>(GifEncoderKind::BuiltIn)
               ? GifEncoderKind::BuiltIn
               : GifEncoderKind::Ffmpeg;
}

void BuiltInGifFlow::loadChoice() {
    const BuiltInGifContext& c = context_.builtInGif;
    const QString encoder = c.settings.value(QLatin1String(kGifEncoderKey)).toString();
    const QString dither = c.settings.value(QLatin1String(kGifDitherKey)).toString();
    c.comboGIFEncoder->setCurrentIndex(
        static_cast<int>(gifEncoderFromSetting(encoder.toStdString())));
    c.checkGIFDither->setChecked(gifDitherFromSetting(dither.toStdString()));
    applyChoiceToControls();
}

void BuiltInGifFlow::rememberChoice() {
    const BuiltInGifContext& c = context_.builtInGif;
    c.settings.setValue(QLatin1String(kGifEncoderKey),
                        QString::fromStdString(gifEncoderSetting(chosenEncoder())));
    c.settings.setValue(QLatin1String(kGifDitherKey), c.checkGIFDither->isChecked());
}

void BuiltInGifFlow::applyChoiceToControls() {
    const BuiltInGifContext& c = context_.builtInGif;
    c.comboGIFEncoder->setEnabled(controlsEnabled_);
    c.checkGIFDither->setEnabled(controlsEnabled_ && chosenEncoder() == GifEncoderKind::BuiltIn);
    c.comboGIFEncoder->setToolTip(
        c.comboGIFEncoder->itemData(c.comboGIFEncoder->currentIndex(), Qt::ToolTipRole).toString());
}

void BuiltInGifFlow::setControlsEnabled(bool enabled) {
    controlsEnabled_ = enabled;
    applyChoiceToControls();
}

// The selection from the recording in memory, which reads fastest; from the frame files when
// memory holds no recording. Frames past the recording's end, missing, or of another size than
// the recording's are left out and counted, as the ffmpeg runs leave them out; a damaged file is
// kept, so the encoder names it.
std::shared_ptr<const gifencoder::FrameSource> BuiltInGifFlow::selectionSource(std::uint64_t first,
                                                                               std::uint64_t last) {
    frameNumbers_.clear();
    leftOut_ = {};
    const recording::CompressedFrameList& frames = context_.builtInGif.array_Images;
    if (const std::size_t held = frames.size(); held > 0) {
        if (first >= held) {
            return nullptr;
        }
        const std::uint64_t end = std::min<std::uint64_t>(last, held - 1);
        for (std::uint64_t n = first; n <= end; ++n) {
            frameNumbers_.push_back(n);
        }
        return std::make_shared<gifencoder::RecordingFrameSource>(
            frames, static_cast<std::size_t>(first), frameNumbers_.size());
    }
    const std::string folder = context_.s_Output_Folder.toStdString();
    const std::optional<PixelSize> size = recordingFrameSize(frames, folder);
    SelectionCheck check =
        checkSelectionFrames(first, last, context_.recordedFrames, [&](std::uint64_t n) {
            return checkFrameFileSize(framestore::frameFilePath(folder, n), size);
        });
    std::vector<std::string> paths;
    for (std::uint64_t n : check.usable) {
        paths.push_back(framestore::frameFilePath(folder, n));
    }
    std::optional<gifencoder::PixelExtent> expected;
    if (size) {
        expected = gifencoder::PixelExtent{size->width, size->height};
    }
    frameNumbers_ = check.usable;
    leftOut_ = std::move(check);
    return std::make_shared<gifencoder::PngFrameSource>(std::move(paths), expected);
}

void BuiltInGifFlow::OnGIFExport() {
    const ExportTexts& texts = context_.texts;
    const std::uint64_t first = context_.uFirstFrame;
    const std::uint64_t last = context_.uLastFrame;
    if (!hasEnoughFrames(first, last)) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    std::optional<GifDimensions> size =
        gifDimensionsFromTexts(context_.controls.textGIFWidth->text().toStdString(),
                               context_.controls.textGIFHeigth->text().toStdString());
    if (!size) {
        context_.showErrorAlert(texts.s_IDD_INVALID_DIMENSION);
        return;
    }
    if (!services_.foldersUsable({context_.s_Output_Folder, context_.s_Export_Folder})) {
        return;
    }
    std::shared_ptr<const gifencoder::FrameSource> source = selectionSource(first, last);
    if (!source || source->frameCount() == 0) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }

    context_.emptyFolder(context_.s_Export_Folder);
    producedPath_ = QString::fromStdString(gifOutputPath(context_.s_Export_Folder.toStdString()));
    firstFrame_ = first;
    gifencoder::GifEncodeOptions options;
    options.outputPath = producedPath_.toStdString();
    options.width = static_cast<int>(size->width);
    options.height = static_cast<int>(size->height);
    options.frameRate = static_cast<int>(
        gifFrameRate(context_.controls.comboGIFFPS->currentIndex(), context_.u_Record_Current_FPS));
    options.dither = context_.builtInGif.checkGIFDither->isChecked();

    // Held from here to the last alert: a second export waits for this one.
    context_.b_Export_In_Progress = true;
    const std::size_t total = source->frameCount();
    context_.progress.begin(static_cast<double>(total));
    context_.progress.setCancellable([this] { exporter_->cancel(); },
                                     [this] {
                                         exporter_->cancel();
                                         context_.builtInGif.quit();
                                     });
    showProgress(0, total);
    qInfo("Vantelo: built-in GIF export of %zu frames at %dx%d, %d fps", total, options.width,
          options.height, options.frameRate);
    exporter_->start(std::move(source), std::move(options));
}

void BuiltInGifFlow::showProgress(std::size_t done, std::size_t total) {
    context_.progress.setValue(static_cast<double>(done));
    context_.progress.setPhase(filledInText(context_.builtInGif.s_IDD_PROGRESS_GIF_FRAMES,
                                            {QString::number(done), QString::number(total)}));
}

QString BuiltInGifFlow::failureText(const gifencoder::GifEncodeResult& result) const {
    const BuiltInGifContext& c = context_.builtInGif;
    if (result.status == gifencoder::GifEncodeStatus::UnreadableFrame) {
        const std::uint64_t number = result.frameIndex < frameNumbers_.size()
                                         ? frameNumbers_[result.frameIndex]
                                         : firstFrame_ + result.frameIndex;
        return filledInText(c.s_IDD_GIF_FRAME_UNREADABLE,
                            {QString::number(number - firstFrame_ + 1)});
    }
    int error = result.errorNumber;
    if (result.status == gifencoder::GifEncodeStatus::QuantiseFailed) {
        error = ENOMEM;
    }
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : QString::fromStdString(result.detail);
    return filledInText(c.s_IDD_GIF_WRITE_FAILED, {reason});
}

void BuiltInGifFlow::encodingFinished(const gifencoder::GifEncodeResult& result) {
    context_.progress.end();
    if (result.written()) {
        services_.saveProduced(producedPath_, leftOutNote(leftOut_));
    } else if (result.status == gifencoder::GifEncodeStatus::Cancelled) {
        qInfo("Vantelo: the built-in GIF export was cancelled");
    } else {
        qWarning("Vantelo: the built-in GIF export failed: %s", result.detail.c_str());
        context_.showErrorAlert(failureText(result));
    }
    context_.b_Export_In_Progress = false;
}

}  // namespace exporting
