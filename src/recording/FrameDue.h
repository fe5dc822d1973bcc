#pragma once

#include <utility>

namespace recording {

// The hand-over of a due frame from the capture tick to the live preview. Frames follow the
// drawings the tick asks for: the tick marks a frame due and asks for a drawing; that drawing
// takes it and captures the frame. When no drawing will come (window minimised, preview hidden,
// frame already shown), the tick takes it itself. Exposes, resizes and other repaints find
// nothing due, so they never add frames. Main thread only.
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
