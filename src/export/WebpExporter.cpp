#include "export/WebpExporter.h"

#include <algorithm>

#include "export/CroppedFrames.h"
#include "export/ExportChecks.h"
#include "export/ExportSettings.h"
#include "export/FileOps.h"
#include "export/FrameCheck.h"
#include "export/FrameProbe.h"
#include "export/GifSettings.h"
#include "export/LeftOutNote.h"
#include "export/Log.h"
#include "export/ScaledFramesJob.h"
#include "export/SelectionSource.h"
#include "framestore/FrameFiles.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/ProgressSheet.h"

namespace exporting {

BarState WebpSequenceBar::runStarted(ExportPhase /*phase*/) const {
    return webpBar(std::nullopt, frames_, false);
}

std::optional<BarState> WebpSequenceBar::standardError(ExportPhase /*phase*/,
                                                       std::string_view chunk) {
    std::optional<std::uint64_t> added = webpFramesAdded(chunk);
    if (!added) {
        return std::nullopt;
    }
    framesAdded_ = added;
    return webpBar(framesAdded_, frames_, false);
}

BarState WebpSequenceBar::runEnded(ExportPhase /*phase*/) const {
    return webpBar(framesAdded_, frames_, true);
}

WebpExporter::WebpExporter(const ExporterServices& services, QObject* parent)
    : QObject(parent),
      services_(services),
      sequence_(services),
      scaling_(new ScaledFramesJob(this)) {
    connect(scaling_, &ScaledFramesJob::progressed, this,
            [this](std::size_t done, std::size_t total) {
                services_.progress->setValue(100.0 * static_cast<double>(done) /
                                             static_cast<double>(std::max<std::size_t>(total, 1)));
                services_.progress->setPhase(scalingPhaseText(done, total));
            });
    connect(scaling_, &ScaledFramesJob::finished, this, &WebpExporter::scalingEnded);
}

WebpExporter::~WebpExporter() = default;

QString WebpExporter::name() const {
    return QStringLiteral("img2webp");
}

FileType WebpExporter::fileType() const {
    //: The save dialog's file filter: "WebP images (*.webp)".
    return {QStringLiteral("webp"), qtTrId("IDD_WEBP_IMAGES") + QStringLiteral(" (*.webp)"),
            //: The save dialog's title.
            qtTrId("IDD_SAVE_WEBP_TITLE"), qtTrId("IDD_WEBP_SAVED_OK"), QString()};
}

std::optional<QString> WebpExporter::prepare(const ExportJob& job) {
    const ExportSettings& settings = *services_.settings;
    if (!hasEnoughFrames(job.frames)) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    // The Save tab's size applies to the WebP too, within what a WebP can hold.
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size || size->width > kMaxWebpDimension || size->height > kMaxWebpDimension) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    // img2webp refuses a count outside 0 .. 65535 with a bare exit status; say so beforehand.
    const std::string loops = settings.txtWebPLoops().toStdString();
    if (!webpLoopCount(loops)) {
        return job.texts.s_IDD_INVALID_LOOP_COUNT;
    }
    if (job.paths.simg2webpPath.isEmpty()) {
        return toolProblem("img2webp", job.paths.simg2webpPath, {}, false, job.texts);
    }
    // The WebP is made beside the frames; the export folder only holds its argument file.
    if (std::optional<QString> problem =
            services_.folderProblem({job.paths.s_Output_Folder, job.paths.s_Export_Folder})) {
        return problem;
    }
    const CheckedFrames checked = checkFrameFiles(job.frames, job.recordedFrames, *services_.frames,
                                                  job.paths.s_Output_Folder);
    if (std::optional<QString> problem = tooFewUsableFrames(checked, job.texts)) {
        return problem;
    }
    job_ = job;
    size_ = *size;
    loops_ = loops;
    frames_ = checked.check;
    // A custom rate picks the frames; each keeps its share of the clip's real-time length.
    const std::int64_t chosen =
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0));
    sampled_ = sampleTimeline(checked.usable, static_cast<std::uint64_t>(chosen), kWebpTimebase);
    return std::nullopt;
}

void WebpExporter::start(EndHandler onEnd) {
    onEnd_ = std::move(onEnd);
    services_.emptyFolder(job_.paths.s_Export_Folder);
    // Frames whose size cannot be told go as they are; the tool names what it cannot read. A
    // crop is made with the scaling, as img2webp cannot crop.
    const std::optional<PixelSize> own = pngPixelSize(framestore::frameFilePath(
        job_.paths.s_Output_Folder.toStdString(), sampled_.frames.front()));
    if (job_.crop || (own && (own->width != size_.width || own->height != size_.height))) {
        startScaling();
        return;
    }
    std::vector<WebpFrame> webpFrames;
    for (std::size_t k = 0; k < sampled_.frames.size(); ++k) {
        webpFrames.push_back({framestore::frameFileName(sampled_.frames[k]), sampled_.delays[k]});
    }
    runWebp(webpFrames);
}

// img2webp takes the frames as they are: another size is made first, beside the frames.
void WebpExporter::startScaling() {
    const std::string outputFolder = job_.paths.s_Output_Folder.toStdString();
    scaledFrames_.clear();
    scaledPaths_.clear();
    for (std::size_t k = 0; k < sampled_.frames.size(); ++k) {
        scaledFrames_.push_back({webpScaledFrameName(k), sampled_.delays[k]});
        scaledPaths_.push_back(outputFolder + "/" + scaledFrames_.back().file);
    }
    platform::ProgressSheet& progress = *services_.progress;
    progress.begin(100.0);
    progress.setPhase(scalingPhaseText(0, scaledPaths_.size()));
    progress.setCancellable([this] { scaling_->cancel(); },
                            [this] {
                                if (services_.quit) {
                                    services_.quit();
                                }
                            });
    scaling_->start(
        croppedFrames(recordingFrames(*services_.frames, outputFolder, sampled_.frames,
                                      recordingFrameSize(*services_.frames, outputFolder)),
                      job_.crop),
        static_cast<int>(size_.width), static_cast<int>(size_.height), scaledPaths_);
}

void WebpExporter::scalingEnded(const ScaledFramesResult& result) {
    if (!onEnd_) {
        return;
    }
    if (result.written()) {
        runWebp(scaledFrames_);
        return;
    }
    removeScaledFrames();
    services_.progress->end();
    ExportResult failed;
    if (result.status == ScaledFramesResult::Status::UnreadableFrame) {
        const std::uint64_t number =
            positionInTimeline(job_.frames, sampled_.frames.at(result.frameIndex));
        failed.text =
            filledInText(job_.texts.s_IDD_GIF_FRAME_UNREADABLE, {platform::localNumber(number)});
    } else if (result.status == ScaledFramesResult::Status::WriteFailed) {
        //: The frames scaled for the WebP could not be written; %1 is the folder.
        failed.text = filledInText(qtTrId("IDD_WEBP_SCALE_FAILED"), {job_.paths.s_Output_Folder});
    } else {
        failed.end = ExportResult::End::Cancelled;
    }
    end(failed);
}

QString WebpExporter::scalingPhaseText(std::size_t done, std::size_t total) const {
    //: The WebP export's progress while it scales the frames: %1 of %2 frames done.
    return filledInText(qtTrId("IDD_PROGRESS_WEBP_SCALING"),
                        {platform::localNumber(done), platform::localNumber(total)});
}

void WebpExporter::removeScaledFrames() {
    for (const std::string& path : scaledPaths_) {
        if (FileOpResult removed = removeFileIfPresent(path); !removed) {
            qCWarning(lcExport, "%s", removed.error.c_str());
        }
    }
    scaledPaths_.clear();
}

void WebpExporter::runWebp(const std::vector<WebpFrame>& webpFrames) {
    const std::string outputFolder = job_.paths.s_Output_Folder.toStdString();
    WebpInvocation invocation =
        webpInvocation(webpFrames, loops_, outputFolder,
                       webpArgumentFilePath(job_.paths.s_Export_Folder.toStdString()));
    std::vector<ToolStep> steps(1);
    // An image left by an earlier export must not pass for this one's: the step removes it first.
    steps[0] = {ExportPhase::EncodeWebp,
                {job_.paths.simg2webpPath.toStdString(),
                 std::move(invocation.arguments),
                 invocation.workingDirectory,
                 {}},
                webpOutputPath(outputFolder),
                invocation.argumentFile,
                std::move(invocation.argumentFileText)};
    const QString webp = QString::fromStdString(steps[0].outputPath);
    const QString phaseText = filledInText(qtTrId(phaseTextKey(ExportPhase::EncodeWebp)),
                                           {platform::localNumber(webpFrames.size())});
    sequence_.start(
        std::move(steps), std::make_unique<WebpSequenceBar>(webpFrames.size()),
        [phaseText](ExportPhase) { return QString(phaseText); },
        [this, webp](const SequenceResult& result) {
            removeScaledFrames();
            ExportResult ended;
            if (result.end == SequenceEnd::Cancelled) {
                end({ExportResult::End::Cancelled, {}, {}});
                return;
            }
            services_.emptyFolder(job_.paths.s_Export_Folder);
            if (result.end == SequenceEnd::Failed) {
                qCInfo(lcExport, "%s", result.result.output.c_str());
                ended.text =
                    withLeftOutNote(toolProblem("img2webp", job_.paths.simg2webpPath, result.result,
                                                result.outputMissing, job_.texts),
                                    frames_);
            } else {
                ended = {ExportResult::End::Produced, webp, leftOutNote(frames_)};
            }
            end(ended);
        });
}

void WebpExporter::end(const ExportResult& result) {
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(result);
    }
}

bool WebpExporter::running() const {
    return sequence_.running() || scaling_->isRunning();
}

void WebpExporter::abandon() {
    onEnd_ = nullptr;
    sequence_.abandon();
    scaling_->cancelAndWait();
    removeScaledFrames();
}

}  // namespace exporting
