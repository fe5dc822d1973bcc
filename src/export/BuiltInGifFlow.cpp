#include "export/BuiltInGifFlow.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "export/CroppedFrames.h"
#include "export/ExportChecks.h"
#include "export/ExportSettings.h"
#include "export/FfmpegGifExporter.h"
#include "export/FrameCheck.h"
#include "export/FrameProbe.h"
#include "export/GifSettings.h"
#include "export/HeldFrames.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/SelectionSource.h"
#include "framestore/FrameFiles.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

static_assert(kGifTimebase.shortestDelay == gifencoder::kShortestGifDelay);

BuiltInGifFlow::BuiltInGifFlow(const ExporterServices& services, QObject* parent)
    : QObject(parent), services_(services), exporter_(new BuiltInGifExport(this)) {
    connect(exporter_, &BuiltInGifExport::progressed, this, &BuiltInGifFlow::showProgress);
    connect(exporter_, &BuiltInGifExport::finished, this, &BuiltInGifFlow::encodingFinished);
}

QString BuiltInGifFlow::name() const {
    return QStringLiteral("built-in");
}

FileType BuiltInGifFlow::fileType() const {
    return gifFileType();
}

// The selection's frames from the recording in memory, which reads fastest, or from the frame
// files when memory holds no recording. Frames past the recording's end, missing, or of another
// size than the recording's are left out and counted, as the ffmpeg runs leave them out; a
// damaged file is kept, so the encoder names it.
SelectionCheck BuiltInGifFlow::selectedFrames(const ExportJob& job,
                                              trim::TimelineFrames& usable) const {
    CheckedFrames checked = checkHeldFrames(job, *services_.frames);
    usable = std::move(checked.usable);
    return checked.check;
}

std::optional<QString> BuiltInGifFlow::prepare(const ExportJob& job) {
    platform::assertOwnerThread(this);
    const ExportSettings& settings = *services_.settings;
    if (!hasEnoughFrames(job.frames)) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    if (std::optional<QString> problem =
            services_.folderProblem({job.paths.s_Output_Folder, job.paths.s_Export_Folder})) {
        return problem;
    }
    trim::TimelineFrames usable;
    SelectionCheck selected = selectedFrames(job, usable);
    if (usable.empty()) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    job_ = job;
    size_ = *size;
    leftOut_ = std::move(selected);
    // A custom rate samples the frames so that the GIF keeps the clip's real-time length.
    const std::int64_t chosen =
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0));
    sampled_ = sampleTimeline(usable, static_cast<std::uint64_t>(chosen), kGifTimebase);
    return std::nullopt;
}

void BuiltInGifFlow::start(EndHandler onEnd) {
    onEnd_ = std::move(onEnd);
    services_.emptyFolder(job_.paths.s_Export_Folder);
    producedPath_ = QString::fromStdString(gifOutputPath(job_.paths.s_Export_Folder.toStdString()));
    gifencoder::GifEncodeOptions options;
    options.outputPath = producedPath_.toStdString();
    options.width = static_cast<int>(size_.width);
    options.height = static_cast<int>(size_.height);
    options.dither = services_.settings->checkGIFDither();
    options.quality = services_.settings->gifQuality();
    options.maxColours = services_.settings->gifMaxColours();
    const std::string folder = job_.paths.s_Output_Folder.toStdString();
    // Each sampled frame lasts its delay; the writer turns the durations back into hundredths.
    std::shared_ptr<const gifencoder::FrameSource> source = croppedFrames(
        recordingFrames(*services_.frames, folder, sampledTimeline(sampled_, kGifTimebase),
                        recordingFrameSize(*services_.frames, folder)),
        job_.crop);

    platform::ProgressSheet& progress = *services_.progress;
    const std::size_t total = source->frameCount();
    progress.begin(static_cast<double>(total));
    progress.setCancellable([this] { exporter_->cancel(); },
                            [this] {
                                exporter_->cancel();
                                if (services_.quit) {
                                    services_.quit();
                                }
                            });
    showProgress(0, total);
    qCInfo(lcExport, "built-in GIF export of %zu frames at %dx%d, %llu fps", total, options.width,
           options.height, static_cast<unsigned long long>(sampled_.rate));
    exporter_->start(std::move(source), std::move(options));
}

void BuiltInGifFlow::showProgress(std::size_t done, std::size_t total) {
    services_.progress->setValue(static_cast<double>(done));
    services_.progress->setPhase(
        filledInText(job_.texts.s_IDD_PROGRESS_GIF_FRAMES,
                     {platform::localNumber(done), platform::localNumber(total)}));
}

QString BuiltInGifFlow::failureText(const gifencoder::GifEncodeResult& result) const {
    if (result.status == gifencoder::GifEncodeStatus::UnreadableFrame) {
        const std::uint64_t number =
            result.frameIndex < sampled_.frames.size()
                ? positionInTimeline(job_.frames, sampled_.frames[result.frameIndex])
                : result.frameIndex + 1;
        return filledInText(job_.texts.s_IDD_GIF_FRAME_UNREADABLE, {platform::localNumber(number)});
    }
    int error = result.errorNumber;
    if (result.status == gifencoder::GifEncodeStatus::QuantiseFailed) {
        error = ENOMEM;
    }
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : QString::fromStdString(result.detail);
    return filledInText(job_.texts.s_IDD_GIF_WRITE_FAILED, {reason});
}

void BuiltInGifFlow::encodingFinished(const gifencoder::GifEncodeResult& result) {
    platform::assertOwnerThread(this);
    services_.progress->end();
    ExportResult ended;
    if (result.written()) {
        ended = {ExportResult::End::Produced, producedPath_, leftOutNote(leftOut_)};
    } else if (result.status == gifencoder::GifEncodeStatus::Cancelled) {
        qCInfo(lcExport, "the built-in GIF export was cancelled");
        ended.end = ExportResult::End::Cancelled;
    } else {
        qCWarning(lcExport, "the built-in GIF export failed: %s", result.detail.c_str());
        ended.text = failureText(result);
    }
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(ended);
    }
}

void BuiltInGifFlow::abandon() {
    onEnd_ = nullptr;
    exporter_->cancel();
}

}  // namespace exporting
