#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trim/CropRect.h"

// The GIF export's checks, copies and encoder command lines, built from plain values.
namespace exporting {

// The palette sample holds at most this many of the first export frames.
inline constexpr std::uint64_t kPaletteSampleFrames = 60;
// A GIF stores its width and height in 16 bits.
inline constexpr std::int64_t kMaxGifDimension = 65535;

// The exports need at least this many selected frames.
inline constexpr std::uint64_t kLeastExportFrames = 3;

// ceil((end - first) / fps) in single precision, the selection's length: the expected encoding
// length that divides the progress. Never 0 and never a division by 0 (a rate of 0 counts as 1).
std::uint64_t durationEstimateSeconds(std::uint64_t firstFrame, std::uint64_t endFrame,
                                      std::uint64_t recordFps);

struct GifDimensions {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const GifDimensions&, const GifDimensions&) = default;
};

// The integer values of the width and height texts, or nothing when either is not a size a GIF
// can have (0, negative, beyond 65535).
std::optional<GifDimensions> gifDimensionsFromTexts(std::string_view widthText,
                                                    std::string_view heightText);

std::string paletteClipPath(const std::string& paletteFolder);   // output.mp4
std::string paletteImagePath(const std::string& paletteFolder);  // palette.png
std::string gifOutputPath(const std::string& exportFolder);      // output.gif

// ffmpeg's filter that keeps `crop` of each frame, with the comma that leads on to the next
// filter; nothing without a crop.
std::string cropFilter(const std::optional<trim::CropRect>& crop);

// Run 1: the palette clip from the palette sample, cropped like the GIF so that its colours
// are the GIF's.
std::vector<std::string> paletteClipArguments(const std::string& paletteFolder,
                                              const std::optional<trim::CropRect>& crop = {});
// Run 2: the palette image from the palette clip.
std::vector<std::string> paletteImageArguments(const std::string& paletteFolder);
// Run 3: the GIF from the export frames and the palette image, each frame cropped, then scaled.
std::vector<std::string> gifEncodeArguments(const std::string& exportFolder,
                                            const std::string& paletteFolder,
                                            std::int64_t frameRate, const GifDimensions& size,
                                            const std::optional<trim::CropRect>& crop = {});

// Run 3 for frames of their own durations: the export frames through ffmpeg's concat list, which
// gives each its delay, in hundredths.
std::string gifFrameListPath(const std::string& exportFolder);  // frames.ffconcat
// The list names the export frames image0.png .. relative to its own folder, each read as one
// literal file at 100 fps, so that its delay is kept to the hundredth.
std::string gifFrameListText(const std::vector<std::uint64_t>& delaysHundredths);
// `lastDelay`: the GIF writer gives the last frame the delay of the one before unless told.
std::vector<std::string> gifEncodeListArguments(const std::string& exportFolder,
                                                const std::string& paletteFolder,
                                                const GifDimensions& size, std::uint64_t lastDelay,
                                                const std::optional<trim::CropRect>& crop = {});

}  // namespace exporting
