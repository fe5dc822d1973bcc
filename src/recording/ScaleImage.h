#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace recording {

// The size `Scale_Image_By_Percentage` gives: the long side scaled by `percentage` / 100 and the
// short side following the single-precision aspect ratio, so 3024 x 1964 at 50 gives
// 1512 x 982.00006.
platform::SizeF scaledSizeByPercentage(platform::SizeF size, float percentage);

// The image drawn at the scaled size. The pixels are shared, not resampled: the result is the
// same bitmap at a higher density, which keeps a two-pixels-per-point grab sharp and costs nothing.
platform::Image Scale_Image_By_Percentage(const platform::Image& image, float percentage);

}  // namespace recording
