#pragma once

#include <chrono>
#include <cstddef>

#include "platform/Image.h"

namespace gifencoder {

// The frames to encode, by position 0 .. frameCount() - 1, each with how long it is shown.
// Thread contract: frame() is called from several threads at once, in roughly rising order;
// duration() from any thread.
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    virtual std::size_t frameCount() const = 0;
    // An empty image when the frame cannot be read.
    virtual platform::Image frame(std::size_t index) const = 0;
    virtual std::chrono::microseconds duration(std::size_t index) const = 0;
};

}  // namespace gifencoder
