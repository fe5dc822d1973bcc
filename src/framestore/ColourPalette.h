#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Image.h"

namespace framestore {

// The colours of an opaque image when there are few enough for an indexed PNG: up to 256 RGB
// entries in order of first appearance, and one index byte a pixel, rows packed.
struct ColourPalette {
    int size = 0;
    std::array<std::uint8_t, 256 * 3> rgb{};  // R, G, B of each entry
    std::vector<std::uint8_t> indices;        // width * height
};

enum class Indexing {
    Indexed,
    TooManyColours,  // a 257th colour turned up; the pixels before it were opaque
    Translucent,     // a pixel's alpha is below 255
};

// Indexes an image's colours in the one pass that also makes sure every pixel is opaque, and
// stops at the first pixel that rules the palette out, so photo-like and translucent frames cost
// little before falling back. The index bytes of row y go to `out + y * outStride` (`outStride`
// at least the width); with `subFiltered` each is written less the index to its left, as PNG's
// Sub filter has it. Only Indexed leaves `palette` and `out` usable; `palette.indices` is not
// touched.
Indexing indexOpaqueColours(const platform::Image& image, ColourPalette& palette, std::uint8_t* out,
                            std::size_t outStride, bool subFiltered);

// The same into `palette.indices`, unfiltered. True when indexed.
bool indexColours(const platform::Image& image, ColourPalette& palette);

}  // namespace framestore
