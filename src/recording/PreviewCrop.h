#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace recording {

// A rectangle of pixels in an image's memory order: x from the left, y the row from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where a region's pixels come from and go to. `output` is the whole region in pixels (at the
// image's density); `source` is the part of it inside the image, `destX`/`destY` where that part
// lands in the region's bitmap. The rest of the region lies outside the image.
struct CropMapping {
    int outputWidth = 0;
    int outputHeight = 0;
    PixelRect source;
    int destX = 0;
    int destY = 0;
    friend bool operator==(const CropMapping&, const CropMapping&) = default;
};

// The whole pixels that `rect` (pixels, x from the left, y from the top) touches.
PixelRect enclosingPixels(const platform::RectF& rect);

// Maps a region in points (lower-left origin, y up, as the image's nominal size) onto the pixel
// rows of an image of `pixelWidth` x `pixelHeight` whose nominal size is `imageSize`.
// Edges are rounded to whole pixels so neighbouring regions tile without gaps.
CropMapping mapRegionToPixels(platform::SizeF imageSize, int pixelWidth, int pixelHeight,
                              platform::RectF region);

// The region's picture, not scaled: a new image of the region's size in points whose parts
// outside the source are transparent. No image, or an empty or absurdly large region, gives none.
platform::Image partOfImage(const platform::Image& image, platform::RectF region);

// partOfImage() that hands out its last result again for the same pixels and region, so an
// unchanged screen gives the same frame (stored once, drawn once) in region mode too.
class RegionCrop {
  public:
    platform::Image of(const platform::Image& image, platform::RectF region);

  private:
    platform::Image source_;
    platform::RectF region_;
    platform::Image result_;
};

}  // namespace recording
