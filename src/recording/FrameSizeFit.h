#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "recording/PreviewCrop.h"

namespace recording {

// Where a frame of `frameSize` pixels goes inside a frame of `firstWidth` x `firstHeight`
// pixels: scaled to fit without distortion and centred, edges rounded to whole pixels, x from
// the left and y from the top. Empty when either size is.
PixelRect placementInFirstSize(platform::SizeF frameSize, int firstWidth, int firstHeight);

// Every frame of one recording has the size of its first: a frame grabbed at another size (the
// screen's resolution changed) is scaled to fit and centred on black. Owner thread only.
class RecordingFrameSize {
  public:
    // A new recording: its next frame sets the size.
    void reset();
    // The frame as this recording stores it. The same source gives the same result object, so
    // an unchanged screen still costs one stored frame.
    platform::Image keep(const platform::Image& frame);
    // True when the last keep() had to fit its frame.
    bool lastWasFitted() const { return lastWasFitted_; }

  private:
    bool sizeSet_ = false;
    int width_ = 0;
    int height_ = 0;
    platform::SizeF nominal_;
    platform::Image lastSource_;
    platform::Image lastFitted_;
    bool lastWasFitted_ = false;
};

}  // namespace recording
