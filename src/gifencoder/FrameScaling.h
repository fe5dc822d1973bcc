#pragma once

#include <vector>

#include "gifencoder/RgbaFrame.h"
#include "platform/Image.h"

namespace gifencoder {

// Scales pictures of one source size to one output size, opaque, with a Lanczos (3 lobes)
// filter widened by the shrink factor, so text neither aliases when shrunk nor blurs when grown;
// the same size is a copy. Colour is taken as it is stored, so a translucent pixel shows as over
// black. Thread-safe to use from several threads once made.
class OutputScaler {
  public:
    OutputScaler(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight);

    RgbaFrame scale(const platform::Image& image) const;
    // The output pixels that depend on the source pixels of `sourceArea`.
    PixelArea affectedOutput(const PixelArea& sourceArea) const;
    // Recomputes only the output pixels of `outputArea` from `image` into `frame`.
    void rescale(const platform::Image& image, const PixelArea& outputArea, RgbaFrame& frame) const;

    bool fits(const platform::Image& image) const {
        return image.pixelWidth() == sourceWidth_ && image.pixelHeight() == sourceHeight_;
    }

    // The source pixels one output pixel is made of along one axis.
    struct Taps {
        int first = 0;
        std::vector<int> weights;  // fixed point, adding up to 1 << 14
    };

  private:
    int sourceWidth_;
    int sourceHeight_;
    int outputWidth_;
    int outputHeight_;
    std::vector<Taps> across_;
    std::vector<Taps> down_;
};

// `image` at `width` x `height` through an OutputScaler.
RgbaFrame scaleToOutput(const platform::Image& image, int width, int height);

}  // namespace gifencoder
