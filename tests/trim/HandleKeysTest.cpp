#include "trim/HandleKeys.h"

#include <gtest/gtest.h>

#include "trim/SelectionFrames.h"

namespace {

using trim::CutHandle;
using trim::CutPercents;

TEST(HandleKeys, OneFrameStepsStopAtTheBoundsAndTheOtherHandle) {
    struct Case {
        const char* name;
        CutPercents percents;
        CutHandle handle;
        std::int64_t frames;
        std::uint64_t count;
        std::uint64_t first, last;  // the selection afterwards
    } cases[] = {
        {"lower right", {0, 100}, CutHandle::Menor, 1, 10, 1, 10},
        {"lower left to frame 0", {25, 75}, CutHandle::Menor, -3, 10, 0, 8},
        {"lower at 0 stays", {0, 100}, CutHandle::Menor, -1, 10, 0, 10},
        {"lower stops at the upper", {25, 75}, CutHandle::Menor, 9, 10, 8, 8},
        {"upper left", {25, 75}, CutHandle::Maior, -1, 10, 3, 7},
        {"upper stops at the lower", {25, 75}, CutHandle::Maior, -9, 10, 3, 3},
        {"upper at the end stays", {0, 100}, CutHandle::Maior, 1, 10, 0, 10},
        {"long recording", {0, 100}, CutHandle::Maior, -1, 1000003, 0, 1000002},
        {"crossed values are ordered first", {60, 20}, CutHandle::Menor, 1, 10, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutPercents moved =
            trim::moveCutHandleByFrames(c.percents, c.handle, c.frames, c.count);
        EXPECT_LE(moved.f_Cut_Percent_Menor, moved.f_Cut_Percent_Maior);
        EXPECT_EQ(
            trim::selectionFrames(moved.f_Cut_Percent_Menor, moved.f_Cut_Percent_Maior, c.count),
            (trim::SelectionFrames{c.first, c.last}));
    }
}

TEST(HandleKeys, NothingMovesWithoutFrames) {
    const CutPercents percents{20, 60};
    EXPECT_EQ(trim::moveCutHandleByFrames(percents, CutHandle::Menor, 1, 0), percents);
    EXPECT_EQ(trim::moveCutHandleByFrames(percents, CutHandle::Maior, 0, 10), percents);
}

TEST(HandleKeys, HomeAndEndTakeAHandleToAnEndAndKeepOneFrame) {
    struct Case {
        const char* name;
        CutHandle handle;
        bool toEnd;
        std::uint64_t first, last;  // the selection afterwards, of 10 frames from {30, 70}
    } cases[] = {
        {"lower to the start", CutHandle::Menor, false, 0, 7},
        {"upper to the end", CutHandle::Maior, true, 3, 10},
        {"lower to the end: the last frame", CutHandle::Menor, true, 9, 10},
        {"upper to the start: the first frame", CutHandle::Maior, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutPercents moved = trim::moveCutHandleToEnd({30, 70}, c.handle, c.toEnd, 10);
        EXPECT_EQ(trim::selectionFrames(moved.f_Cut_Percent_Menor, moved.f_Cut_Percent_Maior, 10),
                  (trim::SelectionFrames{c.first, c.last}));
    }
    EXPECT_EQ(trim::moveCutHandleToEnd({30, 70}, CutHandle::Menor, true, 0), (CutPercents{30, 70}));
}

TEST(HandleKeys, TheHandleUnderThePointerAfterADragAlsoOnceTheEndsCrossed) {
    EXPECT_EQ(trim::handleAtPercent({20, 50}, 20, CutHandle::Menor), CutHandle::Menor);
    EXPECT_EQ(trim::handleAtPercent({50, 60}, 60, CutHandle::Menor), CutHandle::Maior);
    EXPECT_EQ(trim::handleAtPercent({20, 30}, 20, CutHandle::Maior), CutHandle::Menor);
    EXPECT_EQ(trim::handleAtPercent({40, 40}, 40, CutHandle::Maior), CutHandle::Maior);
}

}  // namespace
