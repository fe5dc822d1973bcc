#include "webpencoder/WebpDurations.h"

#include <algorithm>
#include <cstdint>

namespace webpencoder {

std::optional<std::vector<int>> webpDurationsMs(
    const std::vector<std::chrono::microseconds>& durations) {
    std::vector<int> milliseconds;
    milliseconds.reserve(durations.size());
    std::int64_t endUs = 0;
    std::int64_t written = 0;
    for (const std::chrono::microseconds duration : durations) {
        if (duration.count() <= 0) {
            return std::nullopt;
        }
        endUs += duration.count();
        const std::int64_t ms = std::max<std::int64_t>((endUs + 500) / 1000 - written, 1);
        if (ms > kLongestWebpDuration) {
            return std::nullopt;
        }
        milliseconds.push_back(static_cast<int>(ms));
        written += ms;
    }
    return milliseconds;
}

}  // namespace webpencoder
