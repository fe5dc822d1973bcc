#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "region/FrameDimension.h"

namespace region {

enum class OverlayPress {
    Ignored,      // outside every square: nothing changes
    DragStarted,  // a corner handle: drags follow until release
    Confirmed,    // the confirm handle: the selection ends
};

// The mouse side of the overlay window: which handle was hit last and whether a corner is being
// dragged. The squares themselves belong to the controller and are passed in.
class OverlayMouseState {
  public:
    bool b_Mouse_Down() const { return b_Mouse_Down_; }
    void setB_Mouse_Down(bool value) { b_Mouse_Down_ = value; }
    std::int32_t i_button_index() const { return i_button_index_; }
    void setI_button_index(std::int32_t value) { i_button_index_ = value; }

    // Back to the state of a freshly loaded overlay.
    void reset();

    OverlayPress mouseDown(const ScreenPointSquares& arrayScreenPointSquare, platform::PointF p);
    // True when the view must redraw (a drag is in progress, whether or not a handle moved).
    bool mouseDragged(ScreenPointSquares& arrayScreenPointSquare, platform::PointF p);
    void mouseUp();

  private:
    bool b_Mouse_Down_ = false;
    std::int32_t i_button_index_ = -1;
};

}  // namespace region
