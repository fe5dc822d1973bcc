#pragma once

#include "framestore/ImageEncoder.h"

namespace framestore {

struct PngSettings {
    int compressionLevel = 1;  // zlib level, 0 to 9
    bool upFilterOnly = true;  // false: libpng picks among all five filters row by row
};

// PNG through libpng: 8-bit RGB when every pixel is opaque, else straight RGBA; a pHYs chunk
// carries the nominal size (one point = 1/72 inch). The defaults favour speed: a screencast
// frame encodes many times faster than with libpng's own defaults for a slightly larger file.
// Thread-safe: encode() keeps all its state on the calling thread.
class PngEncoder : public ImageEncoder {
  public:
    explicit PngEncoder(PngSettings settings = {}) : settings_(settings) {}
    std::optional<std::vector<std::uint8_t>> encode(const platform::Image& image) const override;

  private:
    PngSettings settings_;
};

// The encoder frames are written with.
const ImageEncoder& defaultPngEncoder();

}  // namespace framestore
