#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// "mm:ss", or "h:mm:ss" from an hour on: whole seconds, as a clock shows a running recording.
QString durationText(std::uint64_t seconds);

// "mm:ss.cc" (hundredths), or "h:mm:ss.cc" from an hour on: a frame's place in a recording.
QString durationTextHundredths(std::uint64_t hundredths);

// The hundredths of a second at which frame `frame` starts at `fps` frames a second, rounded
// to the nearest; 0 at a rate of 0.
std::uint64_t frameHundredths(std::uint64_t frame, std::uint64_t fps);

}  // namespace platform
