#include "platform/PointerImage.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t divideBy255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Premultiplied source over an opaque destination channel.
inline std::uint8_t over(std::uint32_t source, std::uint8_t destination, std::uint32_t keep) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(
        255, source + divideBy255(static_cast<std::uint32_t>(destination) * keep)));
}

}  // namespace

PixelRect pointerBox(const PointerImage& pointer, int pointerX, int pointerY, int frameWidth,
                     int frameHeight) {
    if (pointer.isEmpty()) {
        return {};
    }
    const int left = pointerX - pointer.hotX;
    const int top = pointerY - pointer.hotY;
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + pointer.width, frameWidth);
    const int y1 = std::min(top + pointer.height, frameHeight);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void composePointer(std::uint8_t* bgra, int frameWidth, int frameHeight, int stride,
                    const PointerImage& pointer, int pointerX, int pointerY) {
    const PixelRect box = pointerBox(pointer, pointerX, pointerY, frameWidth, frameHeight);
    if (box.width <= 0 ||
        pointer.argb.size() < static_cast<std::size_t>(pointer.width) * pointer.height) {
        return;
    }
    const int left = pointerX - pointer.hotX;
    const int top = pointerY - pointer.hotY;
    for (int y = box.y; y < box.y + box.height; ++y) {
        const std::uint32_t* source =
            pointer.argb.data() + static_cast<std::ptrdiff_t>(y - top) * pointer.width;
        std::uint8_t* row = bgra + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = box.x; x < box.x + box.width; ++x) {
            const std::uint32_t pixel = source[x - left];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0 && (pixel & 0xffffffu) == 0) {
                continue;  // most of a pointer's square is clear
            }
            const std::uint32_t keep = 255 - alpha;
            std::uint8_t* at = row + static_cast<std::ptrdiff_t>(x) * 4;
            at[0] = over(pixel & 0xff, at[0], keep);
            at[1] = over((pixel >> 8) & 0xff, at[1], keep);
            at[2] = over((pixel >> 16) & 0xff, at[2], keep);
            at[3] = 255;
        }
    }
}

}  // namespace platform
