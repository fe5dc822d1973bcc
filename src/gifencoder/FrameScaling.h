#pragma once

#include "gifencoder/RgbaFrame.h"
#include "platform/Image.h"

namespace gifencoder {

// `image` at `width` x `height`, opaque. Shrinking averages the area each output pixel covers
// (no aliasing on text, no ringing on edges); growing interpolates linearly; the same size is a
// copy. Colour is taken as it is stored, so a translucent pixel shows as over black.
RgbaFrame scaleToOutput(const platform::Image& image, int width, int height);

}  // namespace gifencoder
