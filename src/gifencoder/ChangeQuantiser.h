#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gifencoder/RgbaFrame.h"

namespace gifencoder {

// One GIF frame: a rectangle of palette indices placed over what is already shown.
struct IndexedFrame {
    PixelArea area;
    std::vector<std::array<std::uint8_t, 3>> palette;  // 1 to 256 colours
    int transparentIndex = -1;                         // -1: every pixel is drawn
    std::vector<std::uint8_t> indices;                 // area.width * area.height
};

struct QuantiseSettings {
    bool dither = true;
    int speed = 4;  // libimagequant's 1 (slowest, best) to 10
    // libimagequant's quality target, 1 to 100: below 100 it may use fewer colours. Changes of
    // 64 x 64 pixels or less are always quantised at 100.
    int maxQuality = 100;
    // A pixel within this much of `previous` in every channel counts as unchanged.
    int tolerance = 0;
    int maxColours = 256;  // 2 to 256
};

// Pixels to draw again although they did not change: `mask` (area.width * area.height, non-zero
// to draw) over `area`.
struct Redraw {
    PixelArea area;
    std::vector<std::uint8_t> mask;
};

// The part of `current` that differs from `previous` as an indexed frame with its own palette;
// pixels inside the rectangle that did not change are transparent and take no palette entry.
// Without `previous` the whole picture. `redraw` adds pixels to draw. A frame with nothing to
// draw is one transparent pixel.
// Nothing when the quantiser fails (out of memory).
// Thread-safe: each call keeps its own quantiser state.
std::optional<IndexedFrame> quantiseChange(const RgbaFrame& current, const RgbaFrame* previous,
                                           const QuantiseSettings& settings,
                                           const Redraw* redraw = nullptr);

// The picture `frame` shows on its own, opaque pixels only (alpha 0 where transparent).
RgbaFrame shownPixels(const IndexedFrame& frame);

}  // namespace gifencoder
