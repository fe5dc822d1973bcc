#include "gifencoder/GifDelays.h"

#include <algorithm>
#include <cstdint>

namespace gifencoder {

namespace {

constexpr std::int64_t kMicrosecondsPerHundredth = 10'000;

// The hundredth nearest to `us` microseconds, halves rounded up.
std::int64_t nearestHundredth(std::int64_t us) {
    return (us + kMicrosecondsPerHundredth / 2) / kMicrosecondsPerHundredth;
}

}  // namespace

std::optional<std::vector<int>> gifDelaysHundredths(
    const std::vector<std::chrono::microseconds>& durations) {
    std::vector<int> delays;
    delays.reserve(durations.size());
    std::int64_t endUs = 0;
    std::int64_t written = 0;  // hundredths
    for (const std::chrono::microseconds duration : durations) {
        if (duration.count() <= 0) {
            return std::nullopt;
        }
        endUs += duration.count();
        const std::int64_t delay =
            std::max<std::int64_t>(nearestHundredth(endUs) - written, kShortestGifDelay);
        if (delay > kLongestGifDelay) {
            return std::nullopt;
        }
        delays.push_back(static_cast<int>(delay));
        written += delay;
    }
    return delays;
}

}  // namespace gifencoder
