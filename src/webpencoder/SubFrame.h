#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gifencoder/RgbaFrame.h"

namespace webpencoder {

// What one frame of the animation stores: the rectangle of the canvas it covers and its pixels.
struct SubFrame {
    gifencoder::PixelArea area;  // x and y even, as the format stores them halved
    // Transparent pixels leave the canvas beneath as it was; otherwise the rectangle replaces it.
    bool blend = false;
    std::vector<std::uint32_t> argb;  // area.width x area.height, 0xAARRGGBB, rows packed
};

// How a frame is stored over the one before.
enum class Unchanged {
    Kept,         // the rectangle holds every pixel as it is (lossy: fewer edges to code)
    Transparent,  // pixels equal to the frame before's are transparent (lossless: they pack well)
    // Blocks of 8 x 8 pixels equal to the frame before's are transparent (lossy: the encoder
    // flattens them, and the transparency stays a few plain rectangles).
    TransparentBlocks,
};

// `current` as a frame of the animation after `previous` (same size; null for the first frame,
// which covers the canvas): the smallest rectangle that holds every changed pixel, its left and
// top edges moved out to even positions. Nothing when no pixel changed.
std::optional<SubFrame> subFrameOf(const gifencoder::RgbaFrame* previous,
                                   const gifencoder::RgbaFrame& current, Unchanged unchanged);

}  // namespace webpencoder
