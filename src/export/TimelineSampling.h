#pragma once

#include <cstdint>
#include <optional>

#include "export/FrameTiming.h"
#include "trim/TimelineFrame.h"

// Which of the timeline's frames an export writes at the chosen output rate, and for how long.
namespace exporting {

// The rate of a timeline whose frames all last 1 / that rate (a recording's frames as
// recorded); nothing when their durations differ.
std::optional<std::uint64_t> uniformRate(const trim::TimelineFrames& frames);

// The frames to write and their delays in the timebase. Frames of one rate follow
// sampleFrames() exactly. Frames of their own durations are shown at most at the output rate
// (and the format's fastest): each output frame shows the frame of its moment, a frame is never
// written twice in a row, and the delays add up to the timeline's length, rounded to a tick.
SampledFrames sampleTimeline(const trim::TimelineFrames& frames, std::uint64_t outputFps,
                             Timebase timebase);

// The timeline's length in whole seconds, up, at least 1: the expected length of an encode.
std::uint64_t timelineSeconds(const trim::TimelineFrames& frames);

}  // namespace exporting
