#pragma once

#include <cstdint>

#include "platform/Image.h"

namespace recording {

// True when the grab is exactly twice the main screen's width (both truncated to whole numbers).
bool isDoubleDensityGrab(double screenWidth, double grabWidthPixels);

// setOutputImage's size rule: a double-density grab is brought to the screen's point size at 50 %,
// anything else is kept at its pixel size. An empty grab gives an empty image: the caller keeps
// its previous capture.
platform::Image applyOutputSizeRule(const platform::Image& grab, double screenWidth);

}  // namespace recording
