#include "export/SizeEstimateInputs.h"

#include <algorithm>

#include "export/BuiltInWebpFlow.h"
#include "export/CroppedFrames.h"
#include "export/ExportChecks.h"
#include "export/ExportSettings.h"
#include "export/FrameCheck.h"
#include "export/GifSettings.h"
#include "export/SelectionSource.h"
#include "export/SizeEstimateEncoders.h"
#include "export/TimelineSampling.h"
#include "export/WebpExportPlan.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

std::uint64_t chosenRate(const ExportJob& job, const ExportSettings& settings) {
    return static_cast<std::uint64_t>(
        gifFrameRate(settings.comboGIFFPS(), uniformRate(job.frames).value_or(0)));
}

std::shared_ptr<const gifencoder::FrameSource> exportFrames(
    const ExportJob& job, std::uint64_t rate, const recording::CompressedFrameList& held,
    Timebase timebase, std::uint64_t* playedRate) {
    if (!hasEnoughFrames(job.frames)) {
        return nullptr;
    }
    // Frames never recorded are no part of the export.
    const std::uint64_t recorded = held.size() > 0 ? held.size() : job.recordedFrames;
    trim::TimelineFrames usable;
    for (const trim::TimelineFrame& frame : job.frames) {
        if (frame.recorded < recorded) {
            usable.push_back(frame);
        }
    }
    if (usable.empty()) {
        return nullptr;
    }
    const SampledFrames sampled = sampleTimeline(usable, rate, timebase);
    if (playedRate) {
        *playedRate = sampled.rate;
    }
    const std::string folder = job.paths.s_Output_Folder.toStdString();
    return croppedFrames(recordingFrames(held, folder, sampledTimeline(sampled, timebase),
                                         recordingFrameSize(held, folder)),
                         job.crop);
}

std::optional<EstimateInput> gifEstimateInput(const ExportJob& job, const ExportSettings& settings,
                                              const recording::CompressedFrameList& held,
                                              const std::string& scratchFolder) {
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size) {
        return std::nullopt;
    }
    std::shared_ptr<const gifencoder::FrameSource> frames =
        exportFrames(job, chosenRate(job, settings), held, kGifTimebase);
    if (!frames) {
        return std::nullopt;
    }
    const int width = static_cast<int>(size->width);
    const int height = static_cast<int>(size->height);
    if (settings.comboGIFEncoder() == GifEncoderKind::Ffmpeg) {
        if (job.paths.sffmpegPath.isEmpty()) {
            return std::nullopt;
        }
        SampleEncoder encode = ffmpegGifSampleEncoder(job.paths.sffmpegPath.toStdString(), width,
                                                      height, frames, scratchFolder);
        return EstimateInput{std::move(frames), std::move(encode)};
    }
    gifencoder::GifEncodeOptions options;
    options.width = width;
    options.height = height;
    options.dither = settings.checkGIFDither();
    options.quality = settings.gifQuality();
    options.maxColours = settings.gifMaxColours();
    return EstimateInput{std::move(frames), builtInGifSampleEncoder(options, scratchFolder)};
}

std::optional<EstimateInput> webpEstimateInput(const ExportJob& job, const ExportSettings& settings,
                                               const recording::CompressedFrameList& held,
                                               const std::string& scratchFolder) {
    const std::optional<GifDimensions> size = outputSize(settings);
    const bool builtIn = settings.comboWebPEncoder() == WebpEncoderKind::BuiltIn;
    if (!size || size->width > kMaxWebpDimension || size->height > kMaxWebpDimension ||
        (!builtIn && job.paths.simg2webpPath.isEmpty()) ||
        !webpLoopCount(settings.txtWebPLoops().toStdString())) {
        return std::nullopt;
    }
    std::shared_ptr<const gifencoder::FrameSource> frames =
        exportFrames(job, chosenRate(job, settings), held, kWebpTimebase);
    if (!frames) {
        return std::nullopt;
    }
    if (builtIn) {
        const std::optional<webpencoder::WebpEncodeOptions> options = builtInWebpOptions(settings);
        if (!options) {
            return std::nullopt;
        }
        return EstimateInput{std::move(frames), builtInWebpSampleEncoder(*options)};
    }
    return EstimateInput{
        std::move(frames),
        img2webpSampleEncoder(job.paths.simg2webpPath.toStdString(), static_cast<int>(size->width),
                              static_cast<int>(size->height), settings.txtWebPLoops().toStdString(),
                              scratchFolder)};
}

std::optional<EstimateInput> videoEstimateInput(VideoContainer container, const ExportJob& job,
                                                const ExportSettings& settings,
                                                const recording::CompressedFrameList& held,
                                                const std::string& scratchFolder) {
    const std::optional<GifDimensions> size = outputSize(settings);
    if (!size) {
        return std::nullopt;
    }
    std::uint64_t playedRate = 0;
    std::shared_ptr<const gifencoder::FrameSource> frames =
        exportFrames(job, chosenRate(job, settings), held, kVideoTimebase, &playedRate);
    if (!frames) {
        return std::nullopt;
    }
    VideoEncodeOptions options;
    options.container = container;
    options.webmCodec = settings.comboWebMCodec();
    // encodeVideo makes the size even for 4:2:0, as it does for the export.
    options.width = static_cast<int>(size->width);
    options.height = static_cast<int>(size->height);
    options.quality = settings.comboVideoQuality();
    options.nominalRate = static_cast<int>(std::max<std::uint64_t>(playedRate, 1));
    // An estimate never takes the graphics card from an export or a game; the hardware
    // encoders aim at the same quality, so software's size stands for theirs.
    options.hardware = false;
    return EstimateInput{std::move(frames), videoSampleEncoder(options, scratchFolder)};
}

}  // namespace exporting
