#include "platform/wayland/StreamPixels.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

static_assert(std::endian::native == std::endian::little, "pixel words are read little-endian");

constexpr std::uint32_t kOpaque = 0xFF000000u;

// One word per pixel, bytes in memory order b0 b1 b2 b3 read as b0 | b1<<8 | b2<<16 | b3<<24.
struct KeepOrder {
    static std::uint32_t map(std::uint32_t v) { return v | kOpaque; }
};
struct SwapRedBlue {  // R G B x
    static std::uint32_t map(std::uint32_t v) {
        return ((v >> 16) & 0xFFu) | (v & 0xFF00u) | ((v & 0xFFu) << 16) | kOpaque;
    }
};
struct PadFirstRgb {  // x R G B
    static std::uint32_t map(std::uint32_t v) {
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | kOpaque;
    }
};
struct PadFirstBgr {  // x B G R
    static std::uint32_t map(std::uint32_t v) { return (v >> 8) | kOpaque; }
};

template <typename Mapping>
void convertRows(const std::uint8_t* source, int sourceStride, std::uint8_t* target,
                 int targetStride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = source + static_cast<std::ptrdiff_t>(y) * sourceStride;
        std::uint8_t* out = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, in + 4 * x, 4);
            word = Mapping::map(word);
            std::memcpy(out + 4 * x, &word, 4);
        }
    }
}

}  // namespace

void convertToBgra(StreamPixelFormat format, const std::uint8_t* source, int sourceStride,
                   std::uint8_t* target, int targetStride, int width, int height) {
    switch (format) {
        case StreamPixelFormat::BGRx:
        case StreamPixelFormat::BGRA:
            convertRows<KeepOrder>(source, sourceStride, target, targetStride, width, height);
            return;
        case StreamPixelFormat::RGBx:
        case StreamPixelFormat::RGBA:
            convertRows<SwapRedBlue>(source, sourceStride, target, targetStride, width, height);
            return;
        case StreamPixelFormat::xRGB:
            convertRows<PadFirstRgb>(source, sourceStride, target, targetStride, width, height);
            return;
        case StreamPixelFormat::xBGR:
            convertRows<PadFirstBgr>(source, sourceStride, target, targetStride, width, height);
            return;
    }
}

}  // namespace platform
