#pragma once

#include <cstdint>
#include <vector>

namespace gifencoder {

// An opaque picture at the output size: straight RGBA bytes, rows packed.
struct RgbaFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint32_t pixel(int x, int y) const;
};

// A rectangle in pixels, x from the left, y from the top.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

}  // namespace gifencoder
