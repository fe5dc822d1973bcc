#include "export/CroppedFrames.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "trim/CropGeometry.h"

namespace exporting {

namespace {

constexpr int kBytesPerPixel = 4;

class CroppedSource : public gifencoder::FrameSource {
  public:
    CroppedSource(std::shared_ptr<const gifencoder::FrameSource> source, trim::CropRect crop)
        : source_(std::move(source)), crop_(crop) {}

    std::size_t frameCount() const override { return source_->frameCount(); }
    platform::Image frame(std::size_t index) const override {
        return croppedImage(source_->frame(index), crop_);
    }
    std::chrono::microseconds duration(std::size_t index) const override {
        return source_->duration(index);
    }

  private:
    std::shared_ptr<const gifencoder::FrameSource> source_;
    trim::CropRect crop_;
};

}  // namespace

platform::Image croppedImage(const platform::Image& image, const trim::CropRect& crop) {
    if (image.isEmpty()) {
        return image;
    }
    const trim::FramePixels size{image.pixelWidth(), image.pixelHeight()};
    const std::optional<trim::CropRect> on = trim::cropOnFrame(crop, size);
    if (!on) {
        return {};
    }
    if (*on == trim::wholeFrame(size)) {
        return image;
    }
    const int left = on->x;
    const int top = on->y;
    const int width = on->width;
    const int height = on->height;
    const int stride = width * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::ptrdiff_t>(y) * stride,
                    image.row(top + y) + static_cast<std::ptrdiff_t>(left) * kBytesPerPixel,
                    static_cast<std::size_t>(stride));
    }
    return platform::Image::fromBgra(width, height, stride, std::move(pixels));
}

std::shared_ptr<const gifencoder::FrameSource> croppedFrames(
    std::shared_ptr<const gifencoder::FrameSource> source, std::optional<trim::CropRect> crop) {
    if (!crop) {
        return source;
    }
    return std::make_shared<CroppedSource>(std::move(source), *crop);
}

namespace {

trim::FramePixels pixelsOf(const PixelSize& size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace

std::optional<trim::CropRect> cropOnRecording(const std::optional<trim::CropRect>& crop,
                                              const std::optional<PixelSize>& frameSize) {
    if (!crop || !frameSize) {
        return crop;
    }
    return trim::cropOnFrame(*crop, pixelsOf(*frameSize));
}

std::optional<PixelSize> croppedSize(const std::optional<PixelSize>& frameSize,
                                     const std::optional<trim::CropRect>& crop) {
    if (!frameSize || !crop) {
        return frameSize;
    }
    const std::optional<trim::CropRect> kept = trim::cropOnFrame(*crop, pixelsOf(*frameSize));
    if (!kept) {
        return frameSize;
    }
    return PixelSize{static_cast<std::uint32_t>(kept->width),
                     static_cast<std::uint32_t>(kept->height)};
}

}  // namespace exporting
