#pragma once

#include <cstdint>
#include <vector>

#include "trim/TimelineFrame.h"

// Which of the selected frames an export shows, and for how long, at the rate the user chose.
namespace exporting {

// How an image format counts time: its ticks a second, and the shortest delay worth writing.
struct Timebase {
    std::uint64_t ticksPerSecond = 100;
    std::uint64_t shortestDelay = 1;
};

// GIF delays are hundredths. Browsers and most viewers show a delay of 0 or 1 hundredth as 10,
// so no frame is shorter than 2: a GIF plays at 50 fps at most.
inline constexpr Timebase kGifTimebase{100, 2};
// WebP durations are milliseconds.
inline constexpr Timebase kWebpTimebase{1000, 1};

// The rate the output plays at: the chosen one, but never above the recording's (no frame is
// shown twice) nor above the fastest the format shows. Rates below 1 count as 1.
std::uint64_t effectiveOutputRate(std::uint64_t recordFps, std::uint64_t outputFps,
                                  Timebase timebase);

struct TimedFrame {
    std::uint64_t frame = 0;  // position in the selection, 0 for its first frame
    std::uint64_t delay = 0;  // in the timebase's ticks
    friend bool operator==(const TimedFrame&, const TimedFrame&) = default;
};

// The frames to emit from a selection of `selected` frames recorded at `recordFps`, shown at
// the effective output rate, each with its delay. The clip keeps its real-time length: the
// delays add up to selected / recordFps seconds, rounded to a tick, with the rounding spread
// over the frames (never a delay under the shortest). Each output frame shows the selected frame
// of its moment, so a lower rate leaves frames out evenly; at the recording's own rate every
// frame is kept at the recording's timing.
std::vector<TimedFrame> timedOutputFrames(std::uint64_t selected, std::uint64_t recordFps,
                                          std::uint64_t outputFps, Timebase timebase);

// The frame numbers an export writes, picked from the selection's frames (in order) by
// timedOutputFrames(), with the delay of each.
struct SampledFrames {
    std::vector<std::uint64_t> frames;
    std::vector<std::uint64_t> delays;
    std::uint64_t rate = 0;  // the effective output rate
};
SampledFrames sampleFrames(const std::vector<std::uint64_t>& selected, std::uint64_t recordFps,
                           std::uint64_t outputFps, Timebase timebase);

// Sampled frames as timeline frames: each recorded frame for its delay.
trim::TimelineFrames sampledTimeline(const SampledFrames& sampled, Timebase timebase);

}  // namespace exporting
