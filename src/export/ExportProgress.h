#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// One progress bar over an export's tool runs, from what the tools report.
namespace exporting {

enum class ExportPhase {
    PaletteClip,   // GIF run 1
    PaletteImage,  // GIF run 2
    EncodeGif,     // GIF run 3
    EncodeWebp,
};

// The interface text key naming the phase in the progress window; EncodeWebp's takes the frame
// count as %1.
const char* phaseTextKey(ExportPhase phase);

// Of the GIF's bar, the palette runs take these small shares (they last a second or two whatever
// the recording's length); the encode takes the rest.
inline constexpr double kPaletteClipShare = 3.0;
inline constexpr double kPaletteImageShare = 2.0;
// A run's own progress stops short of its end while it runs: 100 % means it has ended.
inline constexpr double kRunningCeiling = 0.99;

// The encode's length as ffmpeg's clock counts it: N frames at the GIF's rate, whole seconds up,
// at least 1. The rate is the GIF's, not the recording's: ffmpeg reads the frames at it.
std::uint64_t gifEncodeExpectedSeconds(std::uint64_t frames, std::int64_t gifRate);

// How far the encode is, from the seconds of its latest "time=", kept within 0 .. kRunningCeiling.
double encodeFraction(std::int64_t seconds, std::uint64_t expectedSeconds);

// The whole bar, 0 .. 100, with `phase` done to `fraction` (0 .. 1) and the earlier runs done.
double gifBarPercent(ExportPhase phase, double fraction);

// The number of frames img2webp -v says it has added, from one chunk of its standard error
// ("Added frame #  12 at time ..." counts 13); nothing when the chunk holds no complete line.
std::optional<std::uint64_t> webpFramesAdded(std::string_view chunk);

struct BarState {
    double percent = 0.0;
    bool indeterminate = false;
    friend bool operator==(const BarState&, const BarState&) = default;
};

// The WebP bar: indeterminate until img2webp reports a frame, then the share of frames added,
// 100 % once the run has ended.
BarState webpBar(std::optional<std::uint64_t> framesAdded, std::uint64_t frames, bool ended);

}  // namespace exporting
