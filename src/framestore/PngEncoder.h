#pragma once

#include "framestore/ImageEncoder.h"

namespace framestore {

enum class PngFilter { None, Sub, Up, Paeth, Adaptive };  // Adaptive: libpng picks per row
enum class ZlibStrategy { Default, Filtered, Rle };

struct PngSettings {
    int compressionLevel = 1;  // zlib level, 0 to 9
    PngFilter filter = PngFilter::Up;
    ZlibStrategy strategy = ZlibStrategy::Filtered;
    // An opaque image of at most 256 colours is written indexed (exactly the same pixels).
    bool paletteWhenFewColours = true;
    // Measured on 1080p screencast frames: Sub at level 2 gives the smallest indexed files at
    // about the speed of level 1.
    PngFilter paletteFilter = PngFilter::Sub;
    int paletteCompressionLevel = 2;
    int memLevel = 8;     // zlib, 1 to 9
    int windowBits = 15;  // zlib, 8 to 15
};

// PNG through libpng: 8-bit indexed colour when every pixel is opaque and there are at most 256
// colours (common on screens), else 8-bit RGB when opaque, else straight RGBA; a pHYs chunk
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
