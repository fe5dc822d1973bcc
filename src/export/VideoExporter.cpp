#include "export/VideoExporter.h"

#include <cstring>

#include "export/CroppedFrames.h"
#include "export/ExportChecks.h"
#include "export/ExportSettings.h"
#include "export/FrameCheck.h"
#include "export/GifSettings.h"
#include "export/HeldFrames.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/SelectionSource.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"

namespace exporting {

namespace {

const char* codecName(VideoCodec codec) {
    switch (codec) {
        case VideoCodec::H264:
            return "H.264";
        case VideoCodec::Vp9:
            return "VP9";
        case VideoCodec::Av1:
            return "AV1";
        case VideoCodec::Apng:
            return "APNG";
    }
    return "";
}

}  // namespace

FileType videoFileType(VideoContainer container) {
    switch (container) {
        case VideoContainer::Mp4:
            //: The save dialog's file filter: "MP4 videos (*.mp4)".
            return {QStringLiteral("mp4"), qtTrId("IDD_MP4_VIDEOS") + QStringLiteral(" (*.mp4)"),
                    //: The save dialog's title.
                    qtTrId("IDD_SAVE_MP4_TITLE"),
                    //: %1 is the saved file.
                    qtTrId("IDD_MP4_SAVED_OK"),
                    //: The Save menu's item that exports the selection as an MP4 video.
                    qtTrId("IDD_MP4_EXPORT"), "IDD_MP4_EXPORT"};
        case VideoContainer::WebM:
            return {QStringLiteral("webm"),
                    qtTrId("IDD_WEBM_VIDEOS") + QStringLiteral(" (*.webm)"),
                    qtTrId("IDD_SAVE_WEBM_TITLE"),
                    qtTrId("IDD_WEBM_SAVED_OK"),
                    qtTrId("IDD_WEBM_EXPORT"),
                    "IDD_WEBM_EXPORT"};
        case VideoContainer::Apng:
            // An animated PNG keeps the extension of any PNG, which every viewer opens.
            return {QStringLiteral("png"),
                    qtTrId("IDD_APNG_IMAGES") + QStringLiteral(" (*.png)"),
                    qtTrId("IDD_SAVE_APNG_TITLE"),
                    qtTrId("IDD_APNG_SAVED_OK"),
                    qtTrId("IDD_APNG_EXPORT"),
                    "IDD_APNG_EXPORT"};
    }
    return {};
}

VideoExporter::VideoExporter(const ExporterServices& services, VideoContainer container,
                             QObject* parent)
    : QObject(parent), services_(services), container_(container) {}

QString VideoExporter::name() const {
    return QStringLiteral("libavcodec");
}

std::optional<QString> VideoExporter::prepare(const ExportJob& job) {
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
    CheckedFrames checked = checkHeldFrames(job, *services_.frames);
    if (checked.usable.empty()) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    job_ = job;
    leftOut_ = std::move(checked.check);
    // A custom rate picks the frames; each keeps its share of the clip's real-time length.
    const std::int64_t chosen =
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0));
    sampled_ = sampleTimeline(checked.usable, static_cast<std::uint64_t>(chosen), kVideoTimebase);

    options_ = {};
    options_.outputPath =
        job.paths.s_Export_Folder.toStdString() + "/output." + containerExtension(container_);
    options_.container = container_;
    options_.webmCodec = settings.comboWebMCodec();
    options_.width = static_cast<int>(size->width);
    options_.height = static_cast<int>(size->height);
    options_.quality = settings.comboVideoQuality();
    options_.nominalRate = static_cast<int>(std::max<std::uint64_t>(sampled_.rate, 1));
    options_.hardware = settings.checkVideoHardware();
    return std::nullopt;
}

void VideoExporter::start(EndHandler onEnd) {
    onEnd_ = std::move(onEnd);
    services_.emptyFolder(job_.paths.s_Export_Folder);
    const std::string folder = job_.paths.s_Output_Folder.toStdString();
    std::shared_ptr<const gifencoder::FrameSource> source = croppedFrames(
        recordingFrames(*services_.frames, folder, sampledTimeline(sampled_, kVideoTimebase),
                        recordingFrameSize(*services_.frames, folder)),
        job_.crop);

    platform::ProgressSheet& progress = *services_.progress;
    const std::size_t total = source->frameCount();
    progress.begin(static_cast<double>(total));
    progress.setCancellable([this] { run_.cancel(); },
                            [this] {
                                run_.cancel();
                                if (services_.quit) {
                                    services_.quit();
                                }
                            });
    showProgress(0, total);
    qCInfo(lcExport, "%s export of %zu frames at %dx%d, %llu fps", containerExtension(container_),
           total, options_.width, options_.height, static_cast<unsigned long long>(sampled_.rate));
    run_.start(
        this,
        [source = std::move(source), options = options_](const WorkerRun::Progress& report,
                                                         const std::atomic<bool>* cancelled) {
            return encodeVideo(*source, options, report, cancelled);
        },
        [this](std::size_t done, std::size_t frames) { showProgress(done, frames); },
        [this](const VideoEncodeResult& result) { encodingFinished(result); });
}

void VideoExporter::showProgress(std::size_t done, std::size_t total) {
    services_.progress->setValue(static_cast<double>(done));
    //: The video export's progress: %1 of %2 frames encoded.
    services_.progress->setPhase(
        filledInText(qtTrId("IDD_PROGRESS_VIDEO_FRAMES"),
                     {platform::localNumber(done), platform::localNumber(total)}));
}

QString VideoExporter::failureText(const VideoEncodeResult& result) const {
    using Status = VideoEncodeResult::Status;
    switch (result.status) {
        case Status::UnreadableFrame: {
            const std::uint64_t number =
                result.frameIndex < sampled_.frames.size()
                    ? positionInTimeline(job_.frames, sampled_.frames[result.frameIndex])
                    : result.frameIndex + 1;
            return filledInText(job_.texts.s_IDD_GIF_FRAME_UNREADABLE,
                                {platform::localNumber(number)});
        }
        case Status::EncoderMissing:
            //: %1 is the codec: H.264, VP9, AV1 or APNG.
            return filledInText(
                qtTrId("IDD_VIDEO_ENCODER_MISSING"),
                {QString::fromLatin1(codecName(codecFor(container_, options_.webmCodec)))});
        case Status::WriteFailed: {
            const QString reason = result.errorNumber != 0
                                       ? QString::fromLocal8Bit(std::strerror(result.errorNumber))
                                       : QString::fromStdString(result.detail);
            //: The file could not be written; %1 says why (e.g. "No space left on device").
            return filledInText(qtTrId("IDD_VIDEO_WRITE_FAILED"), {reason});
        }
        default:
            //: The encoder refused the frames or the settings; %1 is its message.
            return filledInText(qtTrId("IDD_VIDEO_ENCODE_FAILED"),
                                {QString::fromStdString(result.detail)});
    }
}

void VideoExporter::encodingFinished(const VideoEncodeResult& result) {
    platform::assertOwnerThread(this);
    services_.progress->end();
    ExportResult ended;
    if (result.written()) {
        ended = {ExportResult::End::Produced, QString::fromStdString(options_.outputPath),
                 leftOutNote(leftOut_)};
    } else if (result.status == VideoEncodeResult::Status::Cancelled) {
        qCInfo(lcExport, "the %s export was cancelled", containerExtension(container_));
        ended.end = ExportResult::End::Cancelled;
    } else {
        qCWarning(lcExport, "the %s export failed: %s", containerExtension(container_),
                  result.detail.c_str());
        ended.text = failureText(result);
    }
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(ended);
    }
}

void VideoExporter::abandon() {
    onEnd_ = nullptr;
    // The encoder removes its partial file once it sees the request.
    run_.cancelAndWait();
}

}  // namespace exporting
