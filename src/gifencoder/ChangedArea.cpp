#include "gifencoder/ChangedArea.h"

#include <cstring>

namespace gifencoder {

namespace {

const std::uint8_t* rowOf(const RgbaFrame& frame, int y) {
    return frame.rgba.data() + static_cast<std::size_t>(y) * frame.width * 4;
}

bool rowsEqual(const RgbaFrame& a, const RgbaFrame& b, int y) {
    return std::memcmp(rowOf(a, y), rowOf(b, y), static_cast<std::size_t>(a.width) * 4) == 0;
}

}  // namespace

std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current) {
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
            if (previous.pixel(x, y) != current.pixel(x, y)) {
                left = x;
                break;
            }
        }
        for (int x = current.width - 1; x > right; --x) {
            if (previous.pixel(x, y) != current.pixel(x, y)) {
                right = x;
                break;
            }
        }
    }
    return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace gifencoder
