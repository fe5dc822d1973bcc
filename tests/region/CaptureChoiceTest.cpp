#include "region/CaptureChoice.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "region/OverlayGeometry.h"

namespace {

using region::CaptureChoice;

// Sets a value other than a new choice's twice: one signal, and the value kept.
template <typename Signal, typename Set, typename Holds>
void expectOneChange(const char* name, Signal signal, Set set, Holds holds) {
    SCOPED_TRACE(name);
    CaptureChoice choice;
    QSignalSpy changes(&choice, signal);
    set(choice);
    EXPECT_TRUE(holds(choice));
    EXPECT_EQ(changes.count(), 1);
    set(choice);
    EXPECT_EQ(changes.count(), 1) << "the same value again";
}

TEST(CaptureChoice, EverySetterSignalsOnlyARealChange) {
    expectOneChange(
        "mode", &CaptureChoice::i_Type_Screen_CaptureChanged,
        [](CaptureChoice& c) { c.set_i_Type_Screen_Capture(1); },
        [](const CaptureChoice& c) { return c.i_Type_Screen_Capture() == 1; });
    expectOneChange(
        "region", &CaptureChoice::rect_Screen_RegionChanged,
        [](CaptureChoice& c) {
            c.set_rect_Screen_Region({10, 20, 320, 240});
        },
        [](const CaptureChoice& c) {
            return c.rect_Screen_Region() == platform::RectF{10, 20, 320, 240};
        });
    expectOneChange(
        "region size", &CaptureChoice::size_RegionChanged,
        [](CaptureChoice& c) {
            c.set_size_Region({320, 240});
        },
        [](const CaptureChoice& c) {
            return c.size_Region() == platform::SizeF{320, 240};
        });
    const region::ScreenPointSquares squares = region::placeHandleSquares({1440, 900}, {320, 240});
    expectOneChange(
        "handles", &CaptureChoice::arrayScreenPointSquareChanged,
        [&squares](CaptureChoice& c) { c.set_arrayScreenPointSquare(squares); },
        [&squares](const CaptureChoice& c) { return c.arrayScreenPointSquare() == squares; });
    expectOneChange(
        "how-to", &CaptureChoice::b_Show_Select_Region_How_ToChanged,
        [](CaptureChoice& c) { c.set_b_Show_Select_Region_How_To(1); },
        [](const CaptureChoice& c) { return c.b_Show_Select_Region_How_To() == 1; });
    expectOneChange(
        "rate", &CaptureChoice::u_FPSChanged, [](CaptureChoice& c) { c.set_u_FPS(5); },
        [](const CaptureChoice& c) { return c.u_FPS() == 5; });
}

}  // namespace
