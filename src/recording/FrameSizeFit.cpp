#include "recording/FrameSizeFit.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageScaling.h"

namespace recording {

PixelRect placementInFirstSize(platform::SizeF frameSize, int firstWidth, int firstHeight) {
    if (!(frameSize.width > 0.0) || !(frameSize.height > 0.0) || firstWidth <= 0 ||
        firstHeight <= 0) {
        return {};
    }
    // The tightest fit: the preview's stepped fit can fall a whole step short, which in a
    // stored frame would be a black margin for nothing.
    const double scale = std::min(firstWidth / frameSize.width, firstHeight / frameSize.height);
    const double width = frameSize.width * scale;
    const double height = frameSize.height * scale;
    const double x = (firstWidth - width) * 0.5;
    const double y = (firstHeight - height) * 0.5;
    const int left = static_cast<int>(std::lround(x));
    const int right = static_cast<int>(std::lround(x + width));
    const int top = static_cast<int>(std::lround(y));
    const int bottom = static_cast<int>(std::lround(y + height));
    return {left, top, right - left, bottom - top};
}

void RecordingFrameSize::reset() {
    *this = RecordingFrameSize{};
}

platform::Image RecordingFrameSize::keep(const platform::Image& frame) {
    lastWasFitted_ = false;
    if (frame.isEmpty()) {
        return frame;
    }
    if (!sizeSet_) {
        sizeSet_ = true;
        width_ = frame.pixelWidth();
        height_ = frame.pixelHeight();
        nominal_ = frame.size();
    }
    if (frame.pixelWidth() == width_ && frame.pixelHeight() == height_) {
        return frame;
    }
    lastWasFitted_ = true;
    if (frame.sharesPixelsWith(lastSource_) && frame.pixelWidth() == lastSource_.pixelWidth() &&
        frame.pixelHeight() == lastSource_.pixelHeight()) {
        return lastFitted_;
    }
    const PixelRect place = placementInFirstSize(
        {static_cast<double>(frame.pixelWidth()), static_cast<double>(frame.pixelHeight())}, width_,
        height_);
    lastSource_ = frame;
    lastFitted_ = platform::drawnOnBlack(
        frame, width_, height_,
        {static_cast<double>(place.x), static_cast<double>(place.y),
         static_cast<double>(place.width), static_cast<double>(place.height)},
        nominal_);
    return lastFitted_;
}

}  // namespace recording
