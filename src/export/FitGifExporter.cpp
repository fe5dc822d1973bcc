#include "export/FitGifExporter.h"

#include <QLocale>

#include <filesystem>
#include <system_error>

#include "export/ExportChecks.h"
#include "export/ExportSettings.h"
#include "export/FfmpegGifExporter.h"
#include "export/Log.h"
#include "export/SizeEstimateEncoders.h"
#include "export/SizeEstimateInputs.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"

namespace exporting {
namespace {

QString sizeText(std::uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

// The user's dither and colour limit at the step's size and quality.
gifencoder::GifEncodeOptions stepOptions(const FitStep& step, gifencoder::GifEncodeOptions base) {
    base.width = step.width;
    base.height = step.height;
    base.quality = step.quality;
    return base;
}

}  // namespace

FitGifExporter::FitGifExporter(const ExporterServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

FitGifExporter::~FitGifExporter() {
    run_.cancelAndWait();
}

QString FitGifExporter::name() const {
    return QStringLiteral("fit-under");
}

FileType FitGifExporter::fileType() const {
    return gifFileType();
}

std::optional<QString> FitGifExporter::prepare(const ExportJob& job) {
    platform::assertOwnerThread(this);
    const ExportSettings& settings = *services_.settings;
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size) {
        return job.texts.s_IDD_INVALID_DIMENSION;
    }
    if (!hasEnoughFrames(job.frames) ||
        !exportFrames(job, chosenRate(job, settings), *services_.frames, kGifTimebase)) {
        return job.texts.s_IDD_LOW_FRAME_NUMBER;
    }
    if (std::optional<QString> problem =
            services_.folderProblem({job.paths.s_Output_Folder, job.paths.s_Export_Folder})) {
        return problem;
    }
    job_ = job;
    size_ = *size;
    rate_ = chosenRate(job, settings);
    base_ = {};
    base_.dither = settings.checkGIFDither();
    base_.maxColours = settings.gifMaxColours();
    return std::nullopt;
}

void FitGifExporter::start(EndHandler onEnd) {
    onEnd_ = std::move(onEnd);
    services_.emptyFolder(job_.paths.s_Export_Folder);
    producedPath_ = QString::fromStdString(gifOutputPath(job_.paths.s_Export_Folder.toStdString()));
    platform::ProgressSheet& progress = *services_.progress;
    progress.begin(1.0);
    progress.setCancellable([this] { run_.cancel(); },
                            [this] {
                                run_.cancel();
                                if (services_.quit) {
                                    services_.quit();
                                }
                            });
    showProgress(0, 0);
    qCInfo(lcExport, "fitting a GIF under %llu bytes from %lldx%lld at %llu fps",
           static_cast<unsigned long long>(target_), static_cast<long long>(size_.width),
           static_cast<long long>(size_.height), static_cast<unsigned long long>(rate_));
    const std::vector<FitStep> ladder =
        fitLadder(static_cast<int>(size_.width), static_cast<int>(size_.height), rate_);
    const recording::CompressedFrameList* held = services_.frames;
    run_.start(
        this,
        [ladder, held, job = job_, target = target_, base = base_,
         output = producedPath_.toStdString(), scratch = scratch_.path().toStdString()](
            const WorkerRun::Progress& report, const std::atomic<bool>* cancelled) {
            auto frames = [&](const FitStep& step) {
                return exportFrames(job, step.rate, *held, kGifTimebase);
            };
            const StepBytes estimate = [&](const FitStep& step) -> std::optional<std::uint64_t> {
                report(0, 0);
                const SizeEstimate made = estimateSize(
                    frames(step), builtInGifSampleEncoder(stepOptions(step, base), scratch),
                    cancelled);
                return made.estimated() ? std::optional(made.bytes) : std::nullopt;
            };
            const StepBytes encode = [&](const FitStep& step) -> std::optional<std::uint64_t> {
                gifencoder::GifEncodeOptions options = stepOptions(step, base);
                options.outputPath = output;
                if (!gifencoder::encodeGif(*frames(step), options, report, cancelled).written()) {
                    return std::nullopt;
                }
                std::error_code error;
                const std::uintmax_t bytes = std::filesystem::file_size(output, error);
                return error ? std::nullopt : std::optional<std::uint64_t>(bytes);
            };
            return Outcome{fitUnder(ladder, target, estimate, encode), cancelled->load()};
        },
        [this](std::size_t done, std::size_t total) { showProgress(done, total); },
        [this](const Outcome& outcome) { runEnded(outcome); });
}

void FitGifExporter::showProgress(std::size_t done, std::size_t total) {
    platform::ProgressSheet& progress = *services_.progress;
    if (total == 0) {
        progress.setIndeterminate(true);
        //: Fit Under's progress while it looks for the settings; %1 is the largest size.
        progress.setPhase(filledInText(qtTrId("IDD_PROGRESS_FIT_SEARCH"), {sizeText(target_)}));
        return;
    }
    progress.setIndeterminate(false);
    progress.setValue(static_cast<double>(done) / static_cast<double>(total));
    progress.setPhase(filledInText(job_.texts.s_IDD_PROGRESS_GIF_FRAMES,
                                   {platform::localNumber(done), platform::localNumber(total)}));
}

QString FitGifExporter::chosenText(const FitOutcome& fit) const {
    //: The line the success alert ends with after Fit Under: %1 the largest size asked for,
    //: %2 the quality (100 is lossless), %3 × %4 the size in pixels, %5 the rate.
    return filledInText(
        qtTrId("IDD_FIT_UNDER_CHOSE"),
        {sizeText(target_), platform::localNumber(static_cast<std::uint64_t>(fit.step.quality)),
         platform::localNumber(static_cast<std::uint64_t>(fit.step.width)),
         platform::localNumber(static_cast<std::uint64_t>(fit.step.height)),
         platform::localNumber(fit.step.rate)});
}

void FitGifExporter::runEnded(const Outcome& outcome) {
    platform::assertOwnerThread(this);
    services_.progress->end();
    ExportResult ended;
    const FitOutcome& fit = outcome.fit;
    if (outcome.cancelled) {
        qCInfo(lcExport, "Fit Under was cancelled");
        ended.end = ExportResult::End::Cancelled;
    } else if (fit.status == FitOutcome::Status::Fitted) {
        qCInfo(lcExport, "fitted: %llu bytes at quality %d, %dx%d, %llu fps after %d encodes",
               static_cast<unsigned long long>(fit.bytes), fit.step.quality, fit.step.width,
               fit.step.height, static_cast<unsigned long long>(fit.step.rate), fit.encodes);
        ended = {ExportResult::End::Produced, producedPath_, chosenText(fit)};
    } else {
        std::error_code error;
        std::filesystem::remove(producedPath_.toStdString(), error);
        ended.text = fit.status == FitOutcome::Status::NoneFits
                         //: Fit Under found no settings small enough; %1 is the size asked for.
                         ? filledInText(qtTrId("IDD_FIT_UNDER_IMPOSSIBLE"), {sizeText(target_)})
                         : filledInText(job_.texts.s_IDD_GIF_WRITE_FAILED, {QString()});
        qCWarning(lcExport, "Fit Under made no file under %llu bytes",
                  static_cast<unsigned long long>(target_));
    }
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        onEnd(ended);
    }
}

void FitGifExporter::abandon() {
    onEnd_ = nullptr;
    run_.cancel();
}

}  // namespace exporting
