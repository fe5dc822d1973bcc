#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace gifencoder {

// Browsers and most viewers show a delay of 0 or 1 hundredth as 10, so none is written.
inline constexpr int kShortestGifDelay = 2;
// A GIF stores a delay in 16 bits.
inline constexpr int kLongestGifDelay = 65535;

// The GIF delays, in hundredths, of frames lasting `durations`: each frame ends at the hundredth
// nearest to where its duration ends it, the rounding carried from frame to frame so that the
// whole keeps its length; a frame too short for the shortest delay gets that delay, and the
// frames after it give the time back where they can. None when a duration is not positive or a
// delay would not fit in 16 bits.
std::optional<std::vector<int>> gifDelaysHundredths(
    const std::vector<std::chrono::microseconds>& durations);

}  // namespace gifencoder
