#pragma once

#include "platform/Geometry.h"

namespace platform {

// A rectangle on the shared output, in the desktop's points, as the stream's pixels: scaled by
// the ratio of the stream's pixel size to the output's size in points on each axis (fractional
// scales included), widened to whole pixels and kept inside the stream. Either origin works,
// as long as the rectangle and the result use the same one. Empty when a size is empty.
RectF pointsToStreamPixels(const RectF& rectInPoints, SizeF outputInPoints, SizeF streamPixels);

}  // namespace platform
