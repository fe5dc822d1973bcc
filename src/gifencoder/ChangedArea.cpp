#include "gifencoder/ChangedArea.h"

#include <cstring>

namespace gifencoder {

namespace {

const std::uint8_t* rowOf(const PixelView& view, int y) {
    return view.bits + static_cast<std::ptrdiff_t>(y) * view.stride;
}

bool rowsEqual(const PixelView& a, const PixelView& b, int y) {
    return std::memcmp(rowOf(a, y), rowOf(b, y), static_cast<std::size_t>(a.width) * 4) == 0;
}

bool pixelsEqual(const PixelView& a, const PixelView& b, int x, int y) {
    return std::memcmp(rowOf(a, y) + x * 4, rowOf(b, y) + x * 4, 4) == 0;
}

}  // namespace

PixelView viewOf(const RgbaFrame& frame) {
    return {frame.rgba.data(), frame.width * 4, frame.width, frame.height};
}

PixelView viewOf(const platform::Image& image) {
    return {image.bits(), image.stride(), image.pixelWidth(), image.pixelHeight()};
}

std::optional<PixelArea> changedArea(const PixelView& previous, const PixelView& current) {
    if (previous.bits == current.bits && previous.stride == current.stride) {
        return std::nullopt;
    }
    int top = 0;
    while (top < current.height && rowsEqual(previous, current, top)) {
        ++top;
    }
    if (top == current.height) {
        return std::nullopt;
    }
    int bottom = current.height - 1;
    while (rowsEqual(previous, current, bottom)) {
        --bottom;
    }
    int left = current.width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x) {
            if (!pixelsEqual(previous, current, x, y)) {
                left = x;
                break;
            }
        }
        for (int x = current.width - 1; x > right; --x) {
            if (!pixelsEqual(previous, current, x, y)) {
                right = x;
                break;
            }
        }
    }
    return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current) {
    return changedArea(viewOf(previous), viewOf(current));
}

}  // namespace gifencoder
