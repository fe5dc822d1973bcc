#include "gifencoder/GifDelays.h"

#include <algorithm>
#include <cstdint>

namespace gifencoder {

namespace {

std::uint64_t elapsedHundredths(std::uint64_t frames, std::uint64_t rate) {
    return frames * 100 / rate;
}

}  // namespace

int gifDelayHundredths(std::size_t index, int frameRate) {
    const auto rate = static_cast<std::uint64_t>(std::max(frameRate, 1));
    return static_cast<int>(elapsedHundredths(index + 1, rate) - elapsedHundredths(index, rate));
}

}  // namespace gifencoder
