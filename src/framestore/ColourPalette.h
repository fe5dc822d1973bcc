#pragma once

#include <array>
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

// Indexes an opaque image's colours (alpha is ignored). False, with `palette` unusable, as soon
// as a 257th colour turns up, so photo-like frames cost little before falling back to RGB.
bool indexColours(const platform::Image& image, ColourPalette& palette);

}  // namespace framestore
