#pragma once

#include "platform/Image.h"

namespace testsupport {

// Frame `n` of a small screencast: a flat background with a bar that moves 6 pixels a frame.
platform::Image movingBarFrame(int width, int height, int n);

}  // namespace testsupport
