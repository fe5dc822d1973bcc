#include "gifencoder/RgbaFrame.h"

#include <cstring>

namespace gifencoder {

std::uint32_t RgbaFrame::pixel(int x, int y) const {
    std::uint32_t value;
    std::memcpy(&value, &rgba[(static_cast<std::size_t>(y) * width + x) * 4], 4);
    return value;
}

}  // namespace gifencoder
