#pragma once

#include "framestore/ImageEncoder.h"

namespace framestore {

enum class PngFilter { None, Sub, Up, Paeth, Adaptive };  // Adaptive: the best guess per row

struct PngSettings {
    int compressionLevel = 1;  // deflate level, 0 to 12
    PngFilter filter = PngFilter::Up;
    // An opaque image of at most 256 colours is written indexed (exactly the same pixels).
    bool paletteWhenFewColours = true;
    // None: the screen compressor finds runs and repeated rows in the indices themselves, for a
    // smaller file than after Sub (bench_png_levers).
    PngFilter paletteFilter = PngFilter::None;
    int paletteCompressionLevel = 2;
    // Indexed rows go through the compressor made for screen content (ScreenDeflate.h), several
    // times faster there; false: libdeflate at paletteCompressionLevel.
    bool paletteScreenDeflate = true;
};

// PNG: 8-bit indexed colour when every pixel is opaque and there are at most 256 colours
// (common on screens), deflated by the screen compressor; else 8-bit RGB when opaque, else
// straight RGBA, deflated by libdeflate; a pHYs chunk carries the nominal size (one point =
// 1/72 inch). The defaults favour speed: a screencast frame encodes many times faster than at
// the usual encoders' defaults for a slightly larger file. Thread-safe: encode() keeps all its
// state on the calling thread.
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
