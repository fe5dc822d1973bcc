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
#include "export/FrameTiming.h"
#include "export/GifExportPlan.h"
#include "export/GifSettings.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/SelectionCheck.h"
#include "export/SelectionSource.h"
#include "framestore/FrameFiles.h"
#include "platform/FilledInText.h"
#include "platform/OwnerThread.h"
#include "platform/ProgressSheet.h"
#include "recording/CompressedFrameList.h"
#include "trim/SelectionFrames.h"

namespace exporting {

static_assert(kGifTimebase.shortestDelay == gifencoder::kShortestGifDelay);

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

// The selection's frames from the recording in memory, which reads fastest, or from the frame
// files when memory holds no recording. Frames past the recording's end, missing, or of another
// size than the recording's are left out and counted, as the ffmpeg runs leave them out; a
// damaged file is kept, so the encoder names it.
SelectionCheck BuiltInGifFlow::selectedFrames(std::uint64_t first, std::uint64_t end) const {
    const recording::CompressedFrameList& frames = context_.builtInGif.array_Images;
    if (const std::size_t held = frames.size(); held > 0) {
        SelectionCheck check;
        const trim::SelectionFrames selected = trim::selectedFrames({first, end}, held);
        for (std::uint64_t n = selected.uFirstFrame; n < selected.uLastFrame; ++n) {
            check.usable.push_back(n);
        }
        return check;
    }
    const std::string folder = context_.s_Output_Folder.toStdString();
    const std::optional<PixelSize> size = recordingFrameSize(frames, folder);
    return checkSelectionFrames(first, end, context_.recordedFrames, [&](std::uint64_t n) {
        return checkFrameFileSize(framestore::frameFilePath(folder, n), size);
    });
}

void BuiltInGifFlow::OnGIFExport() {
    platform::assertOwnerThread(this);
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
    SelectionCheck selected = selectedFrames(first, last);
    if (selected.usable.empty()) {
        context_.showErrorAlert(texts.s_IDD_LOW_FRAME_NUMBER);
        return;
    }
    // A custom rate samples the frames so that the GIF keeps the clip's real-time length.
    SampledFrames sampled = sampleFrames(
        selected.usable, context_.u_Record_Current_FPS,
        static_cast<std::uint64_t>(gifFrameRate(context_.controls.comboGIFFPS->currentIndex(),
                                                context_.u_Record_Current_FPS)),
        kGifTimebase);

    context_.emptyFolder(context_.s_Export_Folder);
    producedPath_ = QString::fromStdString(gifOutputPath(context_.s_Export_Folder.toStdString()));
    firstFrame_ = first;
    gifencoder::GifEncodeOptions options;
    options.outputPath = producedPath_.toStdString();
    options.width = static_cast<int>(size->width);
    options.height = static_cast<int>(size->height);
    for (std::uint64_t delay : sampled.delays) {
        options.delaysHundredths.push_back(static_cast<int>(delay));
    }
    frameNumbers_ = sampled.frames;
    leftOut_ = std::move(selected);
    const std::string folder = context_.s_Output_Folder.toStdString();
    std::shared_ptr<const gifencoder::FrameSource> source =
        recordingFrames(context_.builtInGif.array_Images, folder, std::move(sampled.frames),
                        recordingFrameSize(context_.builtInGif.array_Images, folder));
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
    qCInfo(lcExport, "built-in GIF export of %zu frames at %dx%d, %llu fps", total, options.width,
           options.height, static_cast<unsigned long long>(sampled.rate));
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
    platform::assertOwnerThread(this);
    context_.progress.end();
    if (result.written()) {
        services_.saveProduced(producedPath_, leftOutNote(leftOut_));
    } else if (result.status == gifencoder::GifEncodeStatus::Cancelled) {
        qCInfo(lcExport, "the built-in GIF export was cancelled");
    } else {
        qCWarning(lcExport, "the built-in GIF export failed: %s", result.detail.c_str());
        context_.showErrorAlert(failureText(result));
    }
    context_.b_Export_In_Progress = false;
}

}  // namespace exporting
