#include "recording/PreviewCrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace recording {

namespace {

// Larger than any screen; keeps a stray rectangle from allocating gigabytes.
constexpr double kMaxSidePixels = 32768.0;

double scaleOf(int pixels, double points) {
    return points > 0.0 ? pixels / points : 1.0;
}

bool inRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= 4.0 * kMaxSidePixels;
}

}  // namespace

CropMapping mapRegionToPixels(platform::SizeF imageSize, int pixelWidth, int pixelHeight,
                              platform::RectF region) {
    const double sx = scaleOf(pixelWidth, imageSize.width);
    const double sy = scaleOf(pixelHeight, imageSize.height);
    const double edges[] = {region.x * sx, region.maxX() * sx, region.y * sy, region.maxY() * sy};
    for (double edge : edges) {
        if (!inRange(edge)) {
            return {};
        }
    }
    const int left = static_cast<int>(std::lround(edges[0]));
    const int right = static_cast<int>(std::lround(edges[1]));
    const int bottomUp = static_cast<int>(std::lround(edges[2]));
    const int topUp = static_cast<int>(std::lround(edges[3]));
    if (right <= left || topUp <= bottomUp || right - left > kMaxSidePixels ||
        topUp - bottomUp > kMaxSidePixels) {
        return {};
    }

    CropMapping mapping;
    mapping.outputWidth = right - left;
    mapping.outputHeight = topUp - bottomUp;
    const int topRow = pixelHeight - topUp;  // rows count down from the top
    const int x0 = std::clamp(left, 0, pixelWidth);
    const int x1 = std::clamp(right, 0, pixelWidth);
    const int y0 = std::clamp(topRow, 0, pixelHeight);
    const int y1 = std::clamp(topRow + mapping.outputHeight, 0, pixelHeight);
    if (x1 > x0 && y1 > y0) {
        mapping.source = {x0, y0, x1 - x0, y1 - y0};
        mapping.destX = x0 - left;
        mapping.destY = y0 - topRow;
    }
    return mapping;
}

platform::Image partOfImage(const platform::Image& image, platform::RectF region) {
    if (image.isEmpty()) {
        return {};
    }
    const CropMapping mapping =
        mapRegionToPixels(image.size(), image.pixelWidth(), image.pixelHeight(), region);
    if (mapping.outputWidth <= 0 || mapping.outputHeight <= 0) {
        return {};
    }
    const int stride = mapping.outputWidth * 4;
    // Zero bytes are transparent in premultiplied BGRA.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * mapping.outputHeight, 0);
    const PixelRect& source = mapping.source;
    for (int row = 0; row < source.height; ++row) {
        const std::uint8_t* from = image.row(source.y + row) + source.x * 4;
        std::uint8_t* to = pixels.data() + static_cast<std::size_t>(mapping.destY + row) * stride +
                           mapping.destX * 4;
        std::memcpy(to, from, static_cast<std::size_t>(source.width) * 4);
    }
    return platform::Image::fromBgra(mapping.outputWidth, mapping.outputHeight, stride,
                                     std::move(pixels), region.size());
}

PixelRect enclosingPixels(const platform::RectF& rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::ceil(rect.y + rect.height));
    return {left, top, right - left, bottom - top};
}

platform::Image RegionCrop::of(const platform::Image& image, platform::RectF region) {
    const bool same = image.sharesPixelsWith(source_) && image.size() == source_.size() &&
                      image.pixelWidth() == source_.pixelWidth() &&
                      image.pixelHeight() == source_.pixelHeight() && region == region_;
    if (!same) {
        source_ = image;
        region_ = region;
        result_ = partOfImage(image, region);
    }
    return result_;
}

}  // namespace recording
