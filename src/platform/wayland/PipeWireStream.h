#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace platform {

// A picture the stream delivered and where it differs from the one taken before it.
struct StreamFrame {
    Image image;
    RectF changed;  // in the image's pixels, y the row from the top
};

// One video stream of a PipeWire remote (the file descriptor a screen-sharing portal opened),
// run on PipeWire's own thread loop. It asks for memory buffers in the 32-bit RGB layouts and
// keeps only the newest picture, converted to BGRA, in a slot the main thread takes from without
// waiting. Every method is thread-safe; the callbacks run on PipeWire's thread.
class PipeWireStream {
  public:
    struct Callbacks {
        std::function<void()> firstFrame;               // the first picture is in the slot
        std::function<void(const std::string&)> ended;  // the stream stopped for good; once
    };

    // Takes ownership of `remoteFd`. `pointSize` is the picture's size in the desktop's logical
    // units, given to the images; empty means the pixel size.
    PipeWireStream(int remoteFd, std::uint32_t nodeId, SizeF pointSize, Callbacks callbacks);
    ~PipeWireStream();
    PipeWireStream(const PipeWireStream&) = delete;
    PipeWireStream& operator=(const PipeWireStream&) = delete;

    // Empty when the stream was connected; else why it could not be.
    std::string startProblem() const;

    // The newest picture if one came since the last take; nothing means the same picture.
    std::optional<StreamFrame> takeNewest();

    // The pixel size of the stream's pictures; empty until the format is agreed.
    SizeF pixelSize() const;

    // Pictures delivered by PipeWire so far, and how many of them were taken.
    std::uint64_t framesDelivered() const;
    std::uint64_t framesTaken() const;

  private:
    struct State;
    std::unique_ptr<State> d_;
};

}  // namespace platform
