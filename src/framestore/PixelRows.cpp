#include "framestore/PixelRows.h"

#include <array>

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
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const std::uint8_t* row = image.row(y);
        // AND over the alpha bytes keeps the loop branch-free, so the compiler can vectorise it.
        std::uint8_t all = 0xFF;
        for (int x = 0; x < width; ++x) {
            all &= row[4 * x + 3];
        }
        if (all != 0xFF) {
            return false;
        }
    }
    return true;
}

void bgraRowToRgb(const std::uint8_t* bgra, int width, std::uint8_t* rgb) {
    for (int x = 0; x < width; ++x) {
        rgb[0] = bgra[2];
        rgb[1] = bgra[1];
        rgb[2] = bgra[0];
        bgra += 4;
        rgb += 3;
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
