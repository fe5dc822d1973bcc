#include "export/SelectionTimeline.h"

#include <algorithm>
#include <cmath>

namespace exporting {

trim::TimelineFrames selectionTimeline(std::uint64_t firstFrame, std::uint64_t endFrame,
                                       std::uint64_t recordFps) {
    trim::TimelineFrames frames;
    if (firstFrame >= endFrame) {
        return frames;
    }
    const auto rate = static_cast<double>(std::max<std::uint64_t>(recordFps, 1));
    const std::chrono::microseconds duration{std::llround(1e6 / rate)};
    frames.reserve(endFrame - firstFrame);
    for (std::uint64_t n = firstFrame; n < endFrame; ++n) {
        frames.push_back({n, duration});
    }
    return frames;
}

}  // namespace exporting
