#include "platform/Image.h"

#include <stdexcept>

namespace platform {

Image Image::fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels) {
    return fromBgra(width, height, stride, std::move(pixels),
                    SizeF{static_cast<double>(width), static_cast<double>(height)});
}

Image Image::fromBgra(int width, int height, int stride, std::vector<std::uint8_t> pixels,
                      SizeF nominalSize) {
    if (width < 0 || height < 0 || stride < width * 4 ||
        pixels.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("Image::fromBgra: buffer does not hold the bitmap");
    }
    Image image;
    image.pixels_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
    image.width_ = width;
    image.height_ = height;
    image.stride_ = stride;
    image.size_ = nominalSize;
    return image;
}

Image Image::withSize(SizeF nominalSize) const {
    Image copy = *this;
    copy.size_ = nominalSize;
    return copy;
}

}  // namespace platform
