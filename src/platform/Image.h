#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

// An immutable, shared 32-bit BGRA bitmap (bytes B, G, R, A in memory, premultiplied) with its
// nominal size in points. Copies share the pixels, so consecutive identical frames cost nothing.
// This type is thread-safe to read from any thread.
class Image {
  public:
    Image() = default;

    // Takes ownership of `pixels`, which holds `height` rows of `stride` bytes.
    static Image fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels);
    static Image fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels,
                          SizeF nominalSize);
    // Shares `pixels`, which must hold `height` rows of `stride` bytes and never change while
    // any copy of the image lives; the pointer's deleter runs when the last copy goes, on
    // whichever thread drops it.
    static Image fromSharedBgra(int width, int height, int stride,
                                std::shared_ptr<const std::uint8_t> pixels);

    bool isEmpty() const { return !pixels_ || width_ <= 0 || height_ <= 0; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    int stride() const { return stride_; }
    const std::uint8_t* bits() const { return pixels_.get(); }
    const std::uint8_t* row(int y) const {
        return bits() + static_cast<std::ptrdiff_t>(y) * stride_;
    }

    // Size in points; equals the pixel size unless set otherwise.
    SizeF size() const { return size_; }
    Image withSize(SizeF nominalSize) const;

    // How many images share these pixels (0 for none); a sole holder may change them.
    long pixelHolders() const { return pixels_.use_count(); }

    // True when both images share one pixel buffer.
    bool sharesPixelsWith(const Image& other) const { return pixels_ && pixels_ == other.pixels_; }

  private:
    std::shared_ptr<const std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    SizeF size_;
};

}  // namespace platform
