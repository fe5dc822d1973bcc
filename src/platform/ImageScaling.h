#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace platform {

// A new opaque black image of `width` x `height` pixels with `source` drawn smoothly scaled into
// `target` (pixels, x from the left, y from the top), its nominal size `nominalSize`. Any thread.
Image drawnOnBlack(const Image& source, int width, int height, const RectF& target,
                   SizeF nominalSize);

}  // namespace platform
