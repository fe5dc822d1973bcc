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

}  // namespace gifencoder
