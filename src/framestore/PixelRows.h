#pragma once

#include <cstdint>

#include "platform/Image.h"

namespace framestore {

// True when every pixel's alpha is 255.
bool isOpaque(const platform::Image& image);

// Premultiplied BGRA of opaque pixels to 8-bit RGB, alpha dropped. `rgb` holds 3 * width + 1
// bytes: the last one is scratch.
void bgraRowToRgb(const std::uint8_t* bgra, int width, std::uint8_t* rgb);

// Premultiplied BGRA to straight (un-premultiplied) 8-bit RGBA, each channel rounded to nearest
// and clamped; a fully transparent pixel becomes 0, 0, 0, 0.
void bgraRowToRgba(const std::uint8_t* bgra, int width, std::uint8_t* rgba);

}  // namespace framestore
