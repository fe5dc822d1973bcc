#include "export/BuiltInWebpFlow.h"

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
#include "export/WebpExportPlan.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"

namespace exporting {

static_assert(kMaxWebpDimension == webpencoder::kLargestWebpSide);

std::optional<webpencoder::WebpEncodeOptions> builtInWebpOptions(const ExportSettings& settings) {
    const std::optional<GifDimensions> size = outputSize(settings);
    const std::optional<std::int32_t> loops = webpLoopCount(settings.txtWebPLoops().toStdString());
    if (!size || size->width > kMaxWebpDimension || size->height > kMaxWebpDimension || !loops) {
        return std::nullopt;
    }
    webpencoder::WebpEncodeOptions options;
    options.width = static_cast<int>(size->width);
    options.height = static_cast<int>(size->height);
    options.lossless = settings.checkWebPLossless();
    options.quality = settings.spinWebPQuality();
    options.loopCount = *loops;
    return options;
}

BuiltInWebpFlow::BuiltInWebpFlow(const ExporterServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

QString BuiltInWebpFlow::name() const {
    return QStringLiteral("built-in");
}

FileType BuiltInWebpFlow::fileType() const {
    return {QStringLiteral("webp"), qtTrId("IDD_WEBP_IMAGES") + QStringLiteral(" (*.webp)"),
            qtTrId("IDD_SAVE_WEBP_TITLE"), qtTrId("IDD_WEBP_SAVED_OK"), QString()};
}

std::optional<QString> BuiltInWebpFlow::prepare(const ExportJob& job) {
    platform::assertOwnerThread(this);
    const ExportSettings& settings = *services_.settings;
    if (!hasEnoughFrames(job.frames)) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size || size->width > kMaxWebpDimension || size->height > kMaxWebpDimension) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    const std::optional<std::int32_t> loops = webpLoopCount(settings.txtWebPLoops().toStdString());
    if (!loops) {
        return job.texts.s_IDD_INVALID_LOOP_COUNT;
    }
    if (std::optional<QString> problem =
            services_.folderProblem({job.paths.s_Output_Folder, job.paths.s_Export_Folder})) {
        return problem;
    }
    const CheckedFrames checked = checkHeldFrames(job, *services_.frames);
    if (std::optional<QString> problem = tooFewUsableFrames(checked, job.texts)) {
        return problem;
    }
    job_ = job;
    leftOut_ = checked.check;
    options_ = *builtInWebpOptions(settings);
    // A custom rate picks the frames; each keeps its share of the clip's real-time length.
    const std::int64_t chosen =
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0));
    sampled_ = sampleTimeline(checked.usable, static_cast<std::uint64_t>(chosen), kWebpTimebase);
    return std::nullopt;
}

void BuiltInWebpFlow::start(EndHandler onEnd) {
    onEnd_ = std::move(onEnd);
    services_.emptyFolder(job_.paths.s_Export_Folder);
    producedPath_ =
        QString::fromStdString(webpOutputPath(job_.paths.s_Export_Folder.toStdString()));
    const std::string folder = job_.paths.s_Output_Folder.toStdString();
    std::shared_ptr<const gifencoder::FrameSource> source = croppedFrames(
        recordingFrames(*services_.frames, folder, sampledTimeline(sampled_, kWebpTimebase),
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
    qCInfo(lcExport, "built-in WebP export of %zu frames at %dx%d, %s (quality %d), %llu fps",
           total, options_.width, options_.height, options_.lossless ? "lossless" : "lossy",
           options_.quality, static_cast<unsigned long long>(sampled_.rate));
    run_.start(
        this,
        [source = std::move(source), options = options_, path = producedPath_.toStdString()](
            const WorkerRun::Progress& report, const std::atomic<bool>* cancelled) {
            return webpencoder::writeWebp(*source, options, path, report, cancelled);
        },
        [this](std::size_t done, std::size_t all) { showProgress(done, all); },
        [this](const webpencoder::WebpEncodeResult& result) { encodingFinished(result); });
}

void BuiltInWebpFlow::showProgress(std::size_t done, std::size_t total) {
    services_.progress->setValue(static_cast<double>(done));
    //: The built-in WebP export's progress: %1 of %2 frames encoded.
    services_.progress->setPhase(
        filledInText(qtTrId("IDD_PROGRESS_WEBP_FRAMES"),
                     {platform::localNumber(done), platform::localNumber(total)}));
}

QString BuiltInWebpFlow::failureText(const webpencoder::WebpEncodeResult& result) const {
    if (result.status == webpencoder::WebpEncodeStatus::UnreadableFrame) {
        const std::uint64_t number =
            result.frameIndex < sampled_.frames.size()
                ? positionInTimeline(job_.frames, sampled_.frames[result.frameIndex])
                : result.frameIndex + 1;
        return filledInText(job_.texts.s_IDD_GIF_FRAME_UNREADABLE, {platform::localNumber(number)});
    }
    const QString reason = result.errorNumber != 0
                               ? QString::fromLocal8Bit(std::strerror(result.errorNumber))
                               : QString::fromStdString(result.detail);
    //: The built-in WebP export failed; %1 says why.
    return filledInText(qtTrId("IDD_WEBP_WRITE_FAILED"), {reason});
}

void BuiltInWebpFlow::encodingFinished(const webpencoder::WebpEncodeResult& result) {
    platform::assertOwnerThread(this);
    services_.progress->end();
    ExportResult ended;
    if (result.written()) {
        ended = {ExportResult::End::Produced, producedPath_, leftOutNote(leftOut_)};
    } else if (result.status == webpencoder::WebpEncodeStatus::Cancelled) {
        qCInfo(lcExport, "the built-in WebP export was cancelled");
        ended.end = ExportResult::End::Cancelled;
    } else {
        qCWarning(lcExport, "the built-in WebP export failed: %s", result.detail.c_str());
        ended.text = withLeftOutNote(failureText(result), leftOut_);
    }
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(ended);
    }
}

void BuiltInWebpFlow::abandon() {
    onEnd_ = nullptr;
    run_.cancel();
}

}  // namespace exporting
