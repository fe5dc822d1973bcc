#include "framestore/ColourPalette.h"

#include <bit>
#include <cstring>

namespace framestore {

namespace {

// Open addressing over 1024 slots keeps the load at most a quarter for 256 colours.
constexpr std::uint32_t kSlots = 1024;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no 24-bit colour has this value

std::uint32_t slotOf(std::uint32_t colour) {
    return (colour * 2654435761u) >> 22;
}

struct ColourTable {
    std::array<std::uint32_t, kSlots> keys;
    std::array<std::uint8_t, kSlots> values{};
    ColourTable() { keys.fill(kEmpty); }

    // The colour's index, adding it as entry `count` when new; -1 when the table is full.
    int find(std::uint32_t colour, ColourPalette& palette) {
        for (std::uint32_t slot = slotOf(colour);; slot = (slot + 1) % kSlots) {
            if (keys[slot] == colour) {
                return values[slot];
            }
            if (keys[slot] == kEmpty) {
                if (palette.size == 256) {
                    return -1;
                }
                keys[slot] = colour;
                values[slot] = static_cast<std::uint8_t>(palette.size);
                std::uint8_t* entry = &palette.rgb[static_cast<std::size_t>(palette.size) * 3];
                entry[0] = static_cast<std::uint8_t>(colour >> 16);
                entry[1] = static_cast<std::uint8_t>(colour >> 8);
                entry[2] = static_cast<std::uint8_t>(colour);
                return palette.size++;
            }
        }
    }
};

// 0xRRGGBB of a B, G, R, A pixel: on little-endian machines one load and a mask.
std::uint32_t colourAt(const std::uint8_t* pixel) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        return word & 0x00FFFFFFu;
    } else {
        return (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
    }
}

// Whether the four pixels from `pixel` all have the colour `colour` (alpha ignored).
bool sameColourFour(const std::uint8_t* pixel, std::uint32_t colour) {
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t pair = (std::uint64_t{colour} << 32) | colour;
        constexpr std::uint64_t kColourBits = 0x00FFFFFF00FFFFFFull;
        std::uint64_t first;
        std::uint64_t second;
        std::memcpy(&first, pixel, sizeof first);
        std::memcpy(&second, pixel + 8, sizeof second);
        return (((first & kColourBits) ^ pair) | ((second & kColourBits) ^ pair)) == 0;
    } else {
        return colourAt(pixel) == colour && colourAt(pixel + 4) == colour &&
               colourAt(pixel + 8) == colour && colourAt(pixel + 12) == colour;
    }
}

}  // namespace

bool indexColours(const platform::Image& image, ColourPalette& palette) {
    const int width = image.pixelWidth();
    const int height = image.pixelHeight();
    palette.size = 0;
    palette.indices.resize(static_cast<std::size_t>(width) * height);
    ColourTable table;
    std::uint8_t* out = palette.indices.data();
    // Screen content runs in spans of one colour: the last colour's index is checked first.
    std::uint32_t last = kEmpty;
    std::uint8_t lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = image.row(y);
        for (int x = 0; x < width; ++x) {
            // Long spans pass four pixels at a time, without a branch a pixel.
            while (x + 4 <= width && sameColourFour(row + 4 * x, last)) {
                std::memset(out, lastIndex, 4);
                out += 4;
                x += 4;
            }
            if (x == width) {
                break;
            }
            const std::uint32_t colour = colourAt(row + 4 * x);
            if (colour != last) {
                const int index = table.find(colour, palette);
                if (index < 0) {
                    return false;
                }
                last = colour;
                lastIndex = static_cast<std::uint8_t>(index);
            }
            *out++ = lastIndex;
        }
    }
    return true;
}

}  // namespace framestore
