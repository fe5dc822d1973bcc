#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace trim {

// One frame of the edited recording: the recorded frame it shows and how long it stays.
struct TimelineFrame {
    std::uint64_t recorded = 0;
    std::chrono::microseconds duration{0};
    friend bool operator==(const TimelineFrame&, const TimelineFrame&) = default;
};

using TimelineFrames = std::vector<TimelineFrame>;

}  // namespace trim
