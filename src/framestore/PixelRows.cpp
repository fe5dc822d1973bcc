#include "framestore/PixelRows.h"

#include <array>
#include <bit>
#include <cstring>

namespace framestore {

namespace {

using UnpremultiplyTable = std::array<std::uint8_t, 256 * 256>;  // [alpha][premultiplied value]

UnpremultiplyTable makeUnpremultiplyTable() {
    UnpremultiplyTable table{};
    for (unsigned alpha = 1; alpha < 256; ++alpha) {
        for (unsigned value = 0; value < 256; ++value) {
            unsigned straight = (value * 255 + alpha / 2) / alpha;
            table[alpha * 256 + value] = static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
        }
    }
    return table;
}

const UnpremultiplyTable& unpremultiplyTable() {
    static const UnpremultiplyTable table = makeUnpremultiplyTable();
    return table;
}

}  // namespace

bool isOpaque(const platform::Image& image) {
    const int width = image.pixelWidth();
    constexpr std::uint64_t kAlphaBytes = 0xFF000000FF000000ull;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const std::uint8_t* row = image.row(y);
        // Two pixels per word and no branch in the loop, so the compiler can vectorise it.
        std::uint64_t all = ~0ull;
        int x = 0;
        for (; x + 2 <= width; x += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, row + 4 * x, sizeof pair);
            all &= pair;
        }
        if (x < width) {
            all &= 0x00FFFFFFFF000000ull | (std::uint64_t{row[4 * x + 3]} << 56);
        }
        if ((all & kAlphaBytes) != kAlphaBytes) {
            return false;
        }
    }
    return true;
}

void bgraRowToRgb(const std::uint8_t* bgra, int width, std::uint8_t* rgb) {
    if constexpr (std::endian::native == std::endian::little) {
        // Word-wide: B G R A read as one word, byte-swapped and shifted is R G B; each store
        // writes four bytes and the next pixel overwrites the fourth, hence the spare byte.
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, bgra + 4 * x, sizeof pixel);
            std::uint32_t out = __builtin_bswap32(pixel) >> 8;
            std::memcpy(rgb + 3 * x, &out, sizeof out);
        }
    } else {
        for (int x = 0; x < width; ++x) {
            rgb[3 * x] = bgra[4 * x + 2];
            rgb[3 * x + 1] = bgra[4 * x + 1];
            rgb[3 * x + 2] = bgra[4 * x];
        }
    }
}

void bgraRowToRgba(const std::uint8_t* bgra, int width, std::uint8_t* rgba) {
    const UnpremultiplyTable& table = unpremultiplyTable();
    for (int x = 0; x < width; ++x) {
        const unsigned alpha = bgra[3];
        if (alpha == 255) {
            rgba[0] = bgra[2];
            rgba[1] = bgra[1];
            rgba[2] = bgra[0];
        } else {
            const std::uint8_t* straight = table.data() + alpha * 256;
            rgba[0] = straight[bgra[2]];
            rgba[1] = straight[bgra[1]];
            rgba[2] = straight[bgra[0]];
        }
        rgba[3] = static_cast<std::uint8_t>(alpha);
        bgra += 4;
        rgba += 4;
    }
}

}  // namespace framestore
