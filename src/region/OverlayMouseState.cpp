#include "region/OverlayMouseState.h"

#include "region/OverlayGeometry.h"

namespace region {

void OverlayMouseState::reset() {
    b_Mouse_Down_ = false;
    i_button_index_ = -1;
}

OverlayPress OverlayMouseState::mouseDown(const ScreenPointSquares& arrayScreenPointSquare,
                                          platform::PointF p) {
    const std::int32_t hit = hitHandleSquare(arrayScreenPointSquare, p);
    if (hit < 0) {
        return OverlayPress::Ignored;
    }
    i_button_index_ = hit;
    if (hit == kHandleConfirm) {
        return OverlayPress::Confirmed;
    }
    b_Mouse_Down_ = true;
    return OverlayPress::DragStarted;
}

bool OverlayMouseState::mouseDragged(ScreenPointSquares& arrayScreenPointSquare,
                                     platform::PointF p) {
    if (!b_Mouse_Down_) {
        return false;
    }
    dragHandleSquare(arrayScreenPointSquare, i_button_index_, p);
    return true;
}

void OverlayMouseState::mouseUp() {
    b_Mouse_Down_ = false;
}

}  // namespace region
