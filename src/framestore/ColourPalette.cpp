#include "framestore/ColourPalette.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace framestore {

namespace {

// A B, G, R, A pixel as 0xAARRGGBB: opaque exactly when at least kOpaque.
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t pixelAt(const std::uint8_t* pixel) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        return word;
    } else {
        return (std::uint32_t{pixel[3]} << 24) | (std::uint32_t{pixel[2]} << 16) |
               (std::uint32_t{pixel[1]} << 8) | pixel[0];
    }
}

// Open addressing over 1024 slots keeps the load at most a quarter for 256 colours, so nearly
// every pixel finds its colour in the first slot it looks at. Keys are whole opaque pixels.
constexpr std::uint32_t kSlots = 1024;
constexpr std::uint32_t kEmpty = 0;  // not opaque: never a key

std::uint32_t slotOf(std::uint32_t pixel) {
    return (pixel * 2654435761u) >> 22;
}

struct ColourTable {
    std::array<std::uint32_t, kSlots> keys{};
    std::array<std::uint8_t, kSlots> values{};

    // The index of an opaque pixel's colour; -1 when it would be a 257th.
    int indexOf(std::uint32_t pixel, ColourPalette& palette) {
        const std::uint32_t slot = slotOf(pixel);
        if (keys[slot] == pixel) [[likely]] {
            return values[slot];
        }
        return probe(pixel, palette, slot);
    }

    int probe(std::uint32_t pixel, ColourPalette& palette, std::uint32_t slot) {
        for (;; slot = (slot + 1) % kSlots) {
            if (keys[slot] == pixel) {
                return values[slot];
            }
            if (keys[slot] == kEmpty) {
                if (palette.size == 256) {
                    return -1;
                }
                keys[slot] = pixel;
                values[slot] = static_cast<std::uint8_t>(palette.size);
                std::uint8_t* entry = &palette.rgb[static_cast<std::size_t>(palette.size) * 3];
                entry[0] = static_cast<std::uint8_t>(pixel >> 16);
                entry[1] = static_cast<std::uint8_t>(pixel >> 8);
                entry[2] = static_cast<std::uint8_t>(pixel);
                return palette.size++;
            }
        }
    }
};

template <bool kSub>
Indexing indexRows(const platform::Image& image, ColourPalette& palette, std::uint8_t* out,
                   std::size_t outStride) {
    const int width = image.pixelWidth();
    const int height = image.pixelHeight();
    palette.size = 0;
    if (width <= 0 || height <= 0) {
        return Indexing::Indexed;
    }
    ColourTable table;
    // The pixel before, opaque, and its index.
    std::uint32_t last = pixelAt(image.row(0));
    if (last < kOpaque) {
        return Indexing::Translucent;
    }
    auto lastIndex = static_cast<std::uint8_t>(table.indexOf(last, palette));
    for (int y = 0; y < height; ++y, out += outStride) {
        const std::uint8_t* row = image.row(y);
        std::uint8_t left = 0;  // Sub counts from 0 at the row's start
        int x = 0;
#if defined(__SSE2__)
        // Sixteen pixels at a time: screen content is mostly runs of one colour, which cost a
        // compare and a store; the rest look each pixel up, without a branch on its neighbours.
        const __m128i allOnes = _mm_set1_epi32(-1);
        for (; x + 16 <= width; x += 16) {
            const auto* at =
                reinterpret_cast<const __m128i*>(row + 4 * static_cast<std::ptrdiff_t>(x));
            const __m128i p0 = _mm_loadu_si128(at);
            const __m128i p1 = _mm_loadu_si128(at + 1);
            const __m128i p2 = _mm_loadu_si128(at + 2);
            const __m128i p3 = _mm_loadu_si128(at + 3);
            const __m128i alphas = _mm_cmpeq_epi8(
                _mm_and_si128(_mm_and_si128(p0, p1), _mm_and_si128(p2, p3)), allOnes);
            if ((_mm_movemask_epi8(alphas) & 0x8888) != 0x8888) {
                return Indexing::Translucent;
            }
            const __m128i wanted = _mm_set1_epi32(static_cast<int>(last));
            const __m128i same = _mm_and_si128(
                _mm_and_si128(_mm_cmpeq_epi32(p0, wanted), _mm_cmpeq_epi32(p1, wanted)),
                _mm_and_si128(_mm_cmpeq_epi32(p2, wanted), _mm_cmpeq_epi32(p3, wanted)));
            std::uint8_t* to = out + x;
            if (_mm_movemask_epi8(same) == 0xFFFF) {
                if constexpr (kSub) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_setzero_si128());
                    to[0] = static_cast<std::uint8_t>(lastIndex - left);
                    left = lastIndex;
                } else {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                                     _mm_set1_epi8(static_cast<char>(lastIndex)));
                }
                continue;
            }
            for (int i = 0; i < 16; ++i) {
                const std::uint32_t pixel = pixelAt(row + 4 * static_cast<std::ptrdiff_t>(x + i));
                const int index = table.indexOf(pixel, palette);
                if (index < 0) {
                    return Indexing::TooManyColours;
                }
                if constexpr (kSub) {
                    to[i] = static_cast<std::uint8_t>(index - left);
                    left = static_cast<std::uint8_t>(index);
                } else {
                    to[i] = static_cast<std::uint8_t>(index);
                }
                last = pixel;
                lastIndex = static_cast<std::uint8_t>(index);
            }
        }
#endif
        for (; x < width; ++x) {
            const std::uint32_t pixel = pixelAt(row + 4 * static_cast<std::ptrdiff_t>(x));
            if (pixel < kOpaque) {
                return Indexing::Translucent;
            }
            const int index = table.indexOf(pixel, palette);
            if (index < 0) {
                return Indexing::TooManyColours;
            }
            if constexpr (kSub) {
                out[x] = static_cast<std::uint8_t>(index - left);
                left = static_cast<std::uint8_t>(index);
            } else {
                out[x] = static_cast<std::uint8_t>(index);
            }
            last = pixel;
            lastIndex = static_cast<std::uint8_t>(index);
        }
    }
    return Indexing::Indexed;
}

}  // namespace

Indexing indexOpaqueColours(const platform::Image& image, ColourPalette& palette, std::uint8_t* out,
                            std::size_t outStride, bool subFiltered) {
    return subFiltered ? indexRows<true>(image, palette, out, outStride)
                       : indexRows<false>(image, palette, out, outStride);
}

bool indexColours(const platform::Image& image, ColourPalette& palette) {
    const auto width = static_cast<std::size_t>(image.pixelWidth());
    palette.indices.resize(width * static_cast<std::size_t>(image.pixelHeight()));
    return indexOpaqueColours(image, palette, palette.indices.data(), width, false) ==
           Indexing::Indexed;
}

}  // namespace framestore
