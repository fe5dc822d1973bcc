#pragma once

#include <utility>

namespace recording {

// A due frame of the capture tick. Frames follow ticks: the tick marks its frame due and takes
// it at once, whether or not the preview is drawn afterwards (covered, unmapped on another
// desktop, minimised), so a recording never loses the frames of a hidden window. Drawings only
// draw: exposes, resizes and other repaints never add frames. Main thread only.
class FrameDue {
  public:
    void ask() { due_ = true; }
    // True once per ask: the caller captures the frame.
    bool take() { return std::exchange(due_, false); }
    bool isDue() const { return due_; }

  private:
    bool due_ = false;
};

}  // namespace recording
