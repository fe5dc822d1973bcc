#include "gifencoder/ChangedArea.h"

#include <algorithm>
#include <cstdlib>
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

bool differsBeyond(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
    if (tolerance <= 0) {
        return std::memcmp(a, b, 4) != 0;
    }
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a[c]) - int(b[c])) > tolerance) {
            return true;
        }
    }
    return false;
}

std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current,
                                     int tolerance) {
    std::optional<PixelArea> exact = changedArea(previous, current);
    if (!exact || tolerance <= 0) {
        return exact;
    }
    int left = current.width, right = -1, top = current.height, bottom = -1;
    for (int y = exact->y; y < exact->y + exact->height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * current.width * 4;
        for (int x = exact->x; x < exact->x + exact->width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 4;
            if (differsBeyond(&previous.rgba[at], &current.rgba[at], tolerance)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace gifencoder
