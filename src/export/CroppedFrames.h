#pragma once

#include <memory>
#include <optional>

#include "gifencoder/FrameSource.h"
#include "platform/Image.h"
#include "trim/CropRect.h"

namespace exporting {

// The part of `image` that `crop` covers, cut to the image; the image itself without a crop.
// An empty image when the rectangle misses the image altogether.
platform::Image croppedImage(const platform::Image& image, const trim::CropRect& crop);

// `source` with every frame cropped to `crop`, durations unchanged; `source` itself when there is
// no crop. Safe to read from several threads, as the source is.
std::shared_ptr<const gifencoder::FrameSource> croppedFrames(
    std::shared_ptr<const gifencoder::FrameSource> source, std::optional<trim::CropRect> crop);

}  // namespace exporting
