#include "export/SizeEstimateEncoders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "export/BlockingTool.h"
#include "export/FrameTiming.h"
#include "export/GifExportPlan.h"
#include "export/ScaledFrames.h"
#include "export/WebpExportPlan.h"

namespace exporting {
namespace {

namespace fs = std::filesystem;

std::optional<std::uint64_t> fileBytes(const std::string& path) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(bytes);
}

// The folder, made again empty.
bool freshFolder(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return fs::create_directories(folder, error) && !error;
}

std::string imagePath(const std::string& folder, std::size_t index) {
    return folder + "/image" + std::to_string(index) + ".png";
}

// The clip's frames as image0.png .. in `folder`, scaled to width × height.
bool writeClip(const gifencoder::FrameSource& clip, int width, int height,
               const std::string& folder, const std::atomic<bool>* cancelled) {
    if (!freshFolder(folder)) {
        return false;
    }
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < clip.frameCount(); ++k) {
        paths.push_back(imagePath(folder, k));
    }
    return writeScaledFrames(clip, width, height, paths, {}, cancelled).written();
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::uint64_t ticksOf(std::chrono::microseconds duration, std::uint64_t ticksPerSecond,
                      std::uint64_t shortest) {
    const auto micros = static_cast<std::uint64_t>(std::max<std::int64_t>(duration.count(), 0));
    return std::max(shortest, (micros * ticksPerSecond + 500000) / 1000000);
}

// The palette clip's size (paletteClipArguments scales to it).
constexpr int kPaletteClipWidth = 640;
constexpr int kPaletteClipHeight = 480;

struct FfmpegGifState {
    std::string ffmpeg;
    GifDimensions size;
    std::shared_ptr<const gifencoder::FrameSource> file;
    std::string exportFolder;
    std::string paletteFolder;
    bool paletteMade = false;
};

bool makePalette(FfmpegGifState& state, const std::atomic<bool>* cancelled) {
    std::vector<std::size_t> first;
    for (std::size_t k = 0;
         k < std::min<std::size_t>(state.file->frameCount(), kPaletteSampleFrames); ++k) {
        first.push_back(k);
    }
    return writeClip(*pickedFrames(state.file, first), kPaletteClipWidth, kPaletteClipHeight,
                     state.paletteFolder, cancelled) &&
           runToolAndWait(state.ffmpeg, paletteClipArguments(state.paletteFolder), {}, cancelled) &&
           runToolAndWait(state.ffmpeg, paletteImageArguments(state.paletteFolder), {}, cancelled);
}

std::optional<std::uint64_t> ffmpegGifBytes(FfmpegGifState& state,
                                            const gifencoder::FrameSource& clip,
                                            const std::atomic<bool>* cancelled) {
    if (clip.frameCount() == 0) {
        return std::nullopt;
    }
    // ffmpeg scales the frames itself: they go at their own size.
    const platform::Image first = clip.frame(0);
    if (first.isEmpty() ||
        !writeClip(clip, first.pixelWidth(), first.pixelHeight(), state.exportFolder, cancelled)) {
        return std::nullopt;
    }
    if (!state.paletteMade) {
        state.paletteMade = makePalette(state, cancelled);
        if (!state.paletteMade) {
            return std::nullopt;
        }
    }
    std::vector<std::uint64_t> delays;
    for (std::size_t k = 0; k < clip.frameCount(); ++k) {
        delays.push_back(
            ticksOf(clip.duration(k), kGifTimebase.ticksPerSecond, kGifTimebase.shortestDelay));
    }
    if (!writeText(gifFrameListPath(state.exportFolder), gifFrameListText(delays))) {
        return std::nullopt;
    }
    if (!runToolAndWait(state.ffmpeg,
                        gifEncodeListArguments(state.exportFolder, state.paletteFolder, state.size,
                                               delays.back()),
                        {}, cancelled)) {
        return std::nullopt;
    }
    return fileBytes(gifOutputPath(state.exportFolder));
}

}  // namespace

SampleEncoder builtInGifSampleEncoder(gifencoder::GifEncodeOptions options,
                                      const std::string& scratchFolder) {
    options.outputPath = scratchFolder + "/estimate.gif";
    return [options, scratchFolder](
               const gifencoder::FrameSource& clip,
               const std::atomic<bool>* cancelled) -> std::optional<std::uint64_t> {
        std::error_code error;
        fs::create_directories(scratchFolder, error);
        if (!gifencoder::encodeGif(clip, options, {}, cancelled).written()) {
            return std::nullopt;
        }
        std::optional<std::uint64_t> bytes = fileBytes(options.outputPath);
        fs::remove(options.outputPath, error);
        return bytes;
    };
}

SampleEncoder builtInWebpSampleEncoder(webpencoder::WebpEncodeOptions options) {
    return [options](const gifencoder::FrameSource& clip,
                     const std::atomic<bool>* cancelled) -> std::optional<std::uint64_t> {
        std::vector<std::uint8_t> webp;
        if (!webpencoder::encodeWebp(clip, options, webp, {}, cancelled).written()) {
            return std::nullopt;
        }
        return webp.size();
    };
}

SampleEncoder videoSampleEncoder(VideoEncodeOptions options, const std::string& scratchFolder) {
    options.outputPath = scratchFolder + "/estimate." + containerExtension(options.container);
    return [options, scratchFolder](
               const gifencoder::FrameSource& clip,
               const std::atomic<bool>* cancelled) -> std::optional<std::uint64_t> {
        std::error_code error;
        fs::create_directories(scratchFolder, error);
        if (!encodeVideo(clip, options, {}, cancelled).written()) {
            return std::nullopt;  // encodeVideo has removed what it wrote
        }
        std::optional<std::uint64_t> bytes = fileBytes(options.outputPath);
        fs::remove(options.outputPath, error);
        return bytes;
    };
}

SampleEncoder ffmpegGifSampleEncoder(const std::string& ffmpegPath, int width, int height,
                                     std::shared_ptr<const gifencoder::FrameSource> file,
                                     const std::string& scratchFolder) {
    auto state = std::make_shared<FfmpegGifState>();
    state->ffmpeg = ffmpegPath;
    state->size = {width, height};
    state->file = std::move(file);
    state->exportFolder = scratchFolder + "/ffmpeg-gif";
    state->paletteFolder = scratchFolder + "/ffmpeg-palette";
    return [state](const gifencoder::FrameSource& clip, const std::atomic<bool>* cancelled) {
        return ffmpegGifBytes(*state, clip, cancelled);
    };
}

SampleEncoder img2webpSampleEncoder(const std::string& img2webpPath, int width, int height,
                                    const std::string& loopText, const std::string& scratchFolder) {
    const std::string folder = scratchFolder + "/img2webp";
    return [=](const gifencoder::FrameSource& clip,
               const std::atomic<bool>* cancelled) -> std::optional<std::uint64_t> {
        if (!writeClip(clip, width, height, folder, cancelled)) {
            return std::nullopt;
        }
        std::vector<WebpFrame> frames;
        for (std::size_t k = 0; k < clip.frameCount(); ++k) {
            frames.push_back({"image" + std::to_string(k) + ".png",
                              ticksOf(clip.duration(k), kWebpTimebase.ticksPerSecond,
                                      kWebpTimebase.shortestDelay)});
        }
        const WebpInvocation invocation =
            webpInvocation(frames, loopText, folder, folder + "/arguments.txt");
        if (!invocation.argumentFile.empty() &&
            !writeText(invocation.argumentFile, invocation.argumentFileText)) {
            return std::nullopt;
        }
        if (!runToolAndWait(img2webpPath, invocation.arguments, invocation.workingDirectory,
                            cancelled)) {
            return std::nullopt;
        }
        return fileBytes(webpOutputPath(folder));
    };
}

}  // namespace exporting
