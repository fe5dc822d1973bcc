#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Image.h"

namespace framestore {

// Turns an image into the bytes of an image file. Implementations are immutable, so one
// encoder may serve several threads at once.
class ImageEncoder {
  public:
    virtual ~ImageEncoder();
    // The file's bytes, or nothing when the image cannot be encoded (an empty image included).
    virtual std::optional<std::vector<std::uint8_t>> encode(const platform::Image& image) const = 0;
};

}  // namespace framestore
