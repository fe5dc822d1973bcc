#include "gifencoder/FrameSizeLimit.h"

namespace gifencoder {

std::optional<std::size_t> bgraFrameBytes(PixelExtent size, std::optional<PixelExtent> expected) {
    if (size.width == 0 || size.height == 0 || size.width > kMaxFrameSide ||
        size.height > kMaxFrameSide) {
        return std::nullopt;
    }
    // Both sides are below 2^15 here, so the product cannot overflow 64 bits.
    const std::uint64_t pixels = std::uint64_t{size.width} * size.height;
    if (pixels > kMaxFramePixels || (expected && size != *expected)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(pixels * 4);
}

}  // namespace gifencoder
