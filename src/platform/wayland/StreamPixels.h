#pragma once

#include <cstdint>

namespace platform {

// The 32-bit layouts a screen stream may send, named by their bytes in memory (x: unused).
enum class StreamPixelFormat { BGRx, BGRA, RGBx, RGBA, xRGB, xBGR };

// Copies `height` rows of `width` pixels into opaque BGRA: the desktop's picture has no
// transparency, so whatever the stream's alpha or padding byte holds becomes 255.
void convertToBgra(StreamPixelFormat format, const std::uint8_t* source, int sourceStride,
                   std::uint8_t* target, int targetStride, int width, int height);

}  // namespace platform
