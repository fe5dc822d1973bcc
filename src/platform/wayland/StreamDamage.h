#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace platform {

// A rectangle of frame pixels, x from the left, y the row from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where the frames of a stream changed since the picture last taken: the bounding box of the
// damage rectangles the stream sent with every frame in between. A frame counts as wholly
// changed when it is the first, when its size differs from the one before, or when it came
// without damage rectangles (an unknown change must not leave the old picture on screen).
class StreamDamage {
  public:
    // One more frame of `width` x `height` pixels with the rectangles sent with it.
    void addFrame(int width, int height, const std::vector<PixelRect>& damage);
    // The change since the last take, clipped to the newest frame; empty when no frame came.
    RectF take();

  private:
    void include(const PixelRect& rect);

    int width_ = 0;
    int height_ = 0;
    bool any_ = false;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace platform
