#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace webpencoder {

// A WebP frame's duration is 24 bits of milliseconds.
inline constexpr int kLongestWebpDuration = 0xFFFFFF;

// The durations in milliseconds of frames lasting `durations`: each frame ends at the millisecond
// nearest to where its duration ends it, the rounding carried from frame to frame so that the
// whole keeps its length, and none shorter than 1. None when a duration is not positive or does
// not fit.
std::optional<std::vector<int>> webpDurationsMs(
    const std::vector<std::chrono::microseconds>& durations);

}  // namespace webpencoder
