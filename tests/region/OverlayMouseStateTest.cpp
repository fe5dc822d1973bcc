#include "region/OverlayMouseState.h"

#include <gtest/gtest.h>

#include "region/OverlayGeometry.h"

namespace {

using region::OverlayMouseState;
using region::OverlayPress;

class OverlayMouse : public ::testing::Test {
  protected:
    region::ScreenPointSquares squares = region::placeHandleSquares({1440, 900}, {320, 240});
    const region::ScreenPointSquares placed = squares;
    OverlayMouseState mouse;
};

TEST_F(OverlayMouse, StartsIdleWithNoHandle) {
    EXPECT_FALSE(mouse.b_Mouse_Down());
    EXPECT_EQ(mouse.i_button_index(), -1);
}

TEST_F(OverlayMouse, CornerPressDragsUntilReleaseThenNothingMoves) {
    EXPECT_EQ(mouse.mouseDown(squares, {880, 570}), OverlayPress::DragStarted);
    EXPECT_TRUE(mouse.b_Mouse_Down());
    EXPECT_EQ(mouse.i_button_index(), 4);

    EXPECT_TRUE(mouse.mouseDragged(squares, {1000.7, 700.2}));
    EXPECT_EQ(region::boundingRectOfHandleSquares(squares), (platform::RectF{560, 330, 445, 375}));

    mouse.mouseUp();
    EXPECT_FALSE(mouse.b_Mouse_Down());
    EXPECT_EQ(mouse.i_button_index(), 4);

    const region::ScreenPointSquares released = squares;
    EXPECT_FALSE(mouse.mouseDragged(squares, {1200, 800}));
    EXPECT_EQ(squares, released);
}

TEST_F(OverlayMouse, PressOutsideEveryHandleIsIgnoredAndItsDragRequestsNoRedraw) {
    EXPECT_EQ(mouse.mouseDown(squares, {100, 100}), OverlayPress::Ignored);
    EXPECT_FALSE(mouse.b_Mouse_Down());
    EXPECT_EQ(mouse.i_button_index(), -1);
    EXPECT_FALSE(mouse.mouseDragged(squares, {200, 200}));
    EXPECT_EQ(squares, placed);
}

TEST_F(OverlayMouse, ConfirmHandleEndsTheSelectionWithoutStartingADrag) {
    EXPECT_EQ(mouse.mouseDown(squares, {720, 450}), OverlayPress::Confirmed);
    EXPECT_EQ(mouse.i_button_index(), 2);
    EXPECT_FALSE(mouse.b_Mouse_Down());
}

TEST_F(OverlayMouse, OverlappingSquaresStartADragOfTheLowerIndex) {
    // An 8 x 8 rectangle: square 0 at (711, 441) overlaps the confirm square at (715, 445).
    squares = region::placeHandleSquares({1440, 900}, {8, 8});
    EXPECT_EQ(mouse.mouseDown(squares, {716, 446}), OverlayPress::DragStarted);
    EXPECT_EQ(mouse.i_button_index(), 0);
    EXPECT_TRUE(mouse.b_Mouse_Down());
}

TEST_F(OverlayMouse, DragWithTheConfirmIndexRedrawsButMovesNoHandle) {
    mouse.setB_Mouse_Down(true);
    mouse.setI_button_index(2);
    EXPECT_TRUE(mouse.mouseDragged(squares, {10, 10}));
    EXPECT_EQ(squares, placed);
}

}  // namespace
