#pragma once

#include "platform/Geometry.h"

namespace recording {

// The aspect-fit rectangle of an image within a container (both lower-left origin): sizes move in
// steps of one fiftieth of the image's width, so 1440 x 900 in 500 x 300 gives 460.8 x 288 at
// (19.6, 6.0). An empty image or an empty container gives the empty rectangle.
platform::RectF return_Best_Fit_Frame(platform::SizeF imageSize, platform::SizeF containerSize);

}  // namespace recording
