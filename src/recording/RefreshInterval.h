#pragma once

#include <cstdint>

namespace recording {

// The refresh timer's interval in seconds, 1 / u_FPS in single precision (5 gives 0.2f).
// A rate of 0 is taken as 1 so the timer never gets an infinite interval.
float refreshIntervalSeconds(std::uint64_t u_FPS);

}  // namespace recording
