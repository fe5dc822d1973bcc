#pragma once

#include <cstddef>

namespace gifencoder {

// The delay of frame `index` in hundredths of a second when each frame is shown 1/rate s. GIF
// delays are whole hundredths, so the rounding is spread: the first n frames always add up to
// floor(n * 100 / rate), and 30 fps gives 3, 3, 4, 3, 3, 4, ... A rate below 1 counts as 1.
int gifDelayHundredths(std::size_t index, int frameRate);

}  // namespace gifencoder
