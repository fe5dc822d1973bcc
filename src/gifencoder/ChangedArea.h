#pragma once

#include <cstdint>
#include <optional>

#include "gifencoder/RgbaFrame.h"
#include "platform/Image.h"

namespace gifencoder {

// 32-bit pixels in rows `stride` bytes apart.
struct PixelView {
    const std::uint8_t* bits = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
};
PixelView viewOf(const RgbaFrame& frame);
PixelView viewOf(const platform::Image& image);

// The smallest rectangle holding every pixel of `current` that differs from `previous` (same
// size), or nothing when no pixel does.
std::optional<PixelArea> changedArea(const PixelView& previous, const PixelView& current);
std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current);

// Whether the colour of two pixels differs by more than `tolerance` in some channel (0: at all).
bool differsBeyond(const std::uint8_t* a, const std::uint8_t* b, int tolerance);

// The same for pixels whose colour moved by more than `tolerance` in some channel.
std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current,
                                     int tolerance);

}  // namespace gifencoder
