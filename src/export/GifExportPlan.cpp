#include "export/GifExportPlan.h"
#include "framestore/FrameFiles.h"

#include <cmath>
#include <limits>

#include "export/ExportPaths.h"
#include "platform/qt/TextNumbers.h"

namespace exporting {
namespace {

bool hasPercent(const std::string& text) {
    return text.find('%') != std::string::npos;
}

bool isGifDimension(std::int64_t value) {
    return value > 0 && value <= kMaxGifDimension;
}

}  // namespace

std::uint64_t durationEstimateSeconds(std::uint64_t firstFrame, std::uint64_t lastFrame,
                                      std::uint64_t recordFps) {
    if (firstFrame >= lastFrame) {
        return 1;
    }
    float frames = static_cast<float>(lastFrame - firstFrame);
    float rate = static_cast<float>(recordFps == 0 ? 1 : recordFps);
    float seconds = std::ceil(frames / rate);
    // 2^64 as a float; the ceiling of a huge selection saturates instead of overflowing.
    constexpr float kLimit = 18446744073709551616.0f;
    if (seconds >= kLimit) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    auto whole = static_cast<std::uint64_t>(seconds);
    return whole == 0 ? 1 : whole;
}

std::optional<GifDimensions> gifDimensionsFromTexts(std::string_view widthText,
                                                    std::string_view heightText) {
    GifDimensions size{platform::integerValue(widthText), platform::integerValue(heightText)};
    if (!isGifDimension(size.width) || !isGifDimension(size.height)) {
        return std::nullopt;
    }
    return size;
}

std::string paletteClipPath(const std::string& paletteFolder) {
    return paletteFolder + "/output.mp4";
}

std::string paletteImagePath(const std::string& paletteFolder) {
    return paletteFolder + "/palette.png";
}

std::string gifOutputPath(const std::string& exportFolder) {
    return exportFolder + "/output.gif";
}

std::string cropFilter(const std::optional<trim::CropRect>& crop) {
    if (!crop) {
        return {};
    }
    return "crop=" + std::to_string(crop->width) + ":" + std::to_string(crop->height) + ":" +
           std::to_string(crop->x) + ":" + std::to_string(crop->y) + ",";
}

std::vector<std::string> paletteClipArguments(const std::string& paletteFolder,
                                              const std::optional<trim::CropRect>& crop) {
    return {"-i", imageSequencePattern(paletteFolder), "-vf", cropFilter(crop) + "scale=640x480",
            pathArgument(paletteClipPath(paletteFolder))};
}

std::vector<std::string> paletteImageArguments(const std::string& paletteFolder) {
    std::vector<std::string> arguments{"-i", pathArgument(paletteClipPath(paletteFolder)), "-vf",
                                       "scale=320:-1:flags=lanczos,palettegen"};
    // ffmpeg names a .png output after a numbered pattern; "-update 1" makes it one literal file.
    if (hasPercent(paletteFolder)) {
        arguments.insert(arguments.end(), {"-update", "1"});
    }
    arguments.push_back(pathArgument(paletteImagePath(paletteFolder)));
    return arguments;
}

namespace {

// The palette input and the filter that scales the frames and applies it.
void appendPaletteAndOutput(std::vector<std::string>& arguments, const std::string& exportFolder,
                            const std::string& paletteFolder, const GifDimensions& size,
                            const std::optional<trim::CropRect>& crop) {
    // Likewise a .png input whose path holds "%" would be read as a numbered sequence.
    if (hasPercent(paletteFolder)) {
        arguments.insert(arguments.end(), {"-f", "image2", "-pattern_type", "none"});
    }
    arguments.insert(arguments.end(),
                     {"-i", pathArgument(paletteImagePath(paletteFolder)), "-filter_complex",
                      cropFilter(crop) + "scale=" + std::to_string(size.width) + "x" +
                          std::to_string(size.height) + ":flags=lanczos[x];[x][1:v]paletteuse",
                      pathArgument(gifOutputPath(exportFolder))});
}

}  // namespace

std::vector<std::string> gifEncodeArguments(const std::string& exportFolder,
                                            const std::string& paletteFolder,
                                            std::int64_t frameRate, const GifDimensions& size,
                                            const std::optional<trim::CropRect>& crop) {
    std::vector<std::string> arguments{"-f",         "image2",
                                       "-framerate", std::to_string(frameRate),
                                       "-i",         imageSequencePattern(exportFolder)};
    appendPaletteAndOutput(arguments, exportFolder, paletteFolder, size, crop);
    return arguments;
}

std::string gifFrameListPath(const std::string& exportFolder) {
    return exportFolder + "/frames.ffconcat";
}

std::string gifFrameListText(const std::vector<std::uint64_t>& delaysHundredths) {
    std::string text = "ffconcat version 1.0\n";
    for (std::size_t k = 0; k < delaysHundredths.size(); ++k) {
        const std::uint64_t delay = delaysHundredths[k];
        text += "file image" + std::to_string(k) + ".png\n";
        // Read at 100 fps, the frame's time is a whole hundredth; a "%" in the folder is literal.
        text += "option framerate 100\noption pattern_type none\n";
        text += "duration " + std::to_string(delay / 100) + "." + (delay % 100 < 10 ? "0" : "") +
                std::to_string(delay % 100) + "\n";
    }
    return text;
}

std::vector<std::string> gifEncodeListArguments(const std::string& exportFolder,
                                                const std::string& paletteFolder,
                                                const GifDimensions& size, std::uint64_t lastDelay,
                                                const std::optional<trim::CropRect>& crop) {
    // The list's options need "-safe 0"; its files are named relative to it all the same.
    std::vector<std::string> arguments{
        "-f", "concat", "-safe", "0", "-i", pathArgument(gifFrameListPath(exportFolder))};
    appendPaletteAndOutput(arguments, exportFolder, paletteFolder, size, crop);
    arguments.insert(arguments.end() - 1, {"-final_delay", std::to_string(lastDelay)});
    return arguments;
}

}  // namespace exporting
