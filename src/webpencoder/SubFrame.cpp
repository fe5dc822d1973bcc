#include "webpencoder/SubFrame.h"

#include <algorithm>
#include <cstring>

#include "gifencoder/ChangedArea.h"

namespace webpencoder {

namespace {

std::uint32_t argbAt(const gifencoder::RgbaFrame& frame, int x, int y) {
    const std::uint8_t* p =
        &frame.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                     static_cast<std::size_t>(x)) *
                    4];
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[2]};
}

bool samePixel(const gifencoder::RgbaFrame& a, const gifencoder::RgbaFrame& b, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return std::memcmp(&a.rgba[at], &b.rgba[at], 4) == 0;
}

gifencoder::PixelArea evenOrigin(gifencoder::PixelArea area) {
    const int dx = area.x % 2;
    const int dy = area.y % 2;
    return {area.x - dx, area.y - dy, area.width + dx, area.height + dy};
}

constexpr int kBlock = 8;

bool blockUnchanged(const gifencoder::RgbaFrame& previous, const gifencoder::RgbaFrame& current,
                    const gifencoder::PixelArea& block) {
    for (int y = block.y; y < block.y + block.height; ++y) {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(current.width) +
             static_cast<std::size_t>(block.x)) *
            4;
        if (std::memcmp(&previous.rgba[at], &current.rgba[at],
                        static_cast<std::size_t>(block.width) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// Each block of the rectangle (from its top-left corner) that no pixel changed in.
void clearUnchangedBlocks(const gifencoder::RgbaFrame& previous,
                          const gifencoder::RgbaFrame& current, SubFrame& sub) {
    const gifencoder::PixelArea& a = sub.area;
    for (int by = 0; by < a.height; by += kBlock) {
        for (int bx = 0; bx < a.width; bx += kBlock) {
            const gifencoder::PixelArea block{a.x + bx, a.y + by, std::min(kBlock, a.width - bx),
                                              std::min(kBlock, a.height - by)};
            if (!blockUnchanged(previous, current, block)) {
                continue;
            }
            for (int y = by; y < by + block.height; ++y) {
                std::fill_n(sub.argb.begin() + static_cast<std::ptrdiff_t>(y) * a.width + bx,
                            block.width, 0u);
            }
        }
    }
}

}  // namespace

std::optional<SubFrame> subFrameOf(const gifencoder::RgbaFrame* previous,
                                   const gifencoder::RgbaFrame& current, Unchanged unchanged) {
    SubFrame sub;
    if (previous) {
        const std::optional<gifencoder::PixelArea> changed =
            gifencoder::changedArea(*previous, current);
        if (!changed) {
            return std::nullopt;
        }
        sub.area = evenOrigin(*changed);
        sub.blend = unchanged != Unchanged::Kept;
    } else {
        sub.area = {0, 0, current.width, current.height};
    }
    const gifencoder::PixelArea& a = sub.area;
    sub.argb.resize(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
    std::uint32_t* out = sub.argb.data();
    const bool perPixel = unchanged == Unchanged::Transparent && previous;
    for (int y = a.y; y < a.y + a.height; ++y) {
        for (int x = a.x; x < a.x + a.width; ++x) {
            *out++ = perPixel && samePixel(*previous, current, x, y) ? 0u : argbAt(current, x, y);
        }
    }
    if (unchanged == Unchanged::TransparentBlocks && previous) {
        clearUnchangedBlocks(*previous, current, sub);
    }
    return sub;
}

}  // namespace webpencoder
