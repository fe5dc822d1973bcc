#include "platform/Image.h"

#include <stdexcept>

namespace platform {

namespace {

void checkLayout(int width, int height, int stride) {
    if (width < 0 || height < 0 || stride < width * 4) {
        throw std::invalid_argument("Image: the row stride does not hold a row");
    }
}

}  // namespace

Image Image::fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels) {
    return fromBgra(width, height, stride, std::move(pixels),
                    SizeF{static_cast<double>(width), static_cast<double>(height)});
}

Image Image::fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels,
                      SizeF nominalSize) {
    checkLayout(width, height, stride);
    if (pixels.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("Image::fromBgra: buffer does not hold the bitmap");
    }
    // The aliasing pointer keeps the vector alive and points at its bytes.
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
    Image image;
    image.pixels_ = std::shared_ptr<const std::uint8_t>(owner, owner->data());
    image.width_ = width;
    image.height_ = height;
    image.stride_ = stride;
    image.size_ = nominalSize;
    return image;
}

Image Image::fromSharedBgra(int width, int height, int stride,
                            std::shared_ptr<const std::uint8_t> pixels) {
    checkLayout(width, height, stride);
    Image image;
    image.pixels_ = std::move(pixels);
    image.width_ = width;
    image.height_ = height;
    image.stride_ = stride;
    image.size_ = SizeF{static_cast<double>(width), static_cast<double>(height)};
    return image;
}

Image Image::withSize(SizeF nominalSize) const {
    Image copy = *this;
    copy.size_ = nominalSize;
    return copy;
}

}  // namespace platform
