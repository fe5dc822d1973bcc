#pragma once

#include <memory>
#include <optional>

#include "export/FrameProbe.h"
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

// What of a recording whose frames are `frameSize` the crop keeps: the crop cut to the frames
// (none when it misses them), as it is when their size is not known; none without a crop.
std::optional<trim::CropRect> cropOnRecording(const std::optional<trim::CropRect>& crop,
                                              const std::optional<PixelSize>& frameSize);

// The size of the recording's frames once cropped: the Save tab's original size.
std::optional<PixelSize> croppedSize(const std::optional<PixelSize>& frameSize,
                                     const std::optional<trim::CropRect>& crop);

}  // namespace exporting
