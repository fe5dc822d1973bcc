#include "trim/CutRangeTracker.h"

#include <gtest/gtest.h>

namespace {

using trim::CutPercents;
using trim::CutRangeTracker;
using trim::PlayStatus;

const platform::SizeF kArea{500, 20};

class CutRange : public ::testing::Test {
  protected:
    void draw(PlayStatus status = PlayStatus::Stopped, std::uint64_t current = 0,
              std::uint64_t frames = 0) {
        tracker.drawRect(kArea, status, percents, current, frames);
    }

    // One drag event; applies the new percentages as the controller would.
    bool drag(double x, double previewWidth = 500, PlayStatus status = PlayStatus::Stopped) {
        const std::optional<CutPercents> changed =
            tracker.mouseDragged(x, previewWidth, status, percents);
        if (changed) {
            percents = *changed;
        }
        return changed.has_value();
    }

    CutRangeTracker tracker;
    CutPercents percents{20, 50};
};

TEST_F(CutRange, CrossingHandlesSwapTheEndsAndKeepTheDraggingFlag) {
    draw();
    tracker.mouseDown({101, 10});
    ASSERT_TRUE(tracker.b_Dragging_Menor());

    struct Step {
        double x;
        CutPercents expected;
    } steps[] = {
        {300, {50, 60}},  // past the upper end: exchanged
        {350, {60, 70}},  // still moving the lower end: the old upper end is lost
        {325, {65, 70}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        EXPECT_TRUE(drag(s.x));
        EXPECT_EQ(percents, s.expected);
        EXPECT_TRUE(tracker.b_Dragging_Menor());
        EXPECT_FALSE(tracker.b_Dragging_Maior());
    }
}

TEST_F(CutRange, UpperHandleFollowsThePreviewWidth) {
    draw();
    tracker.mouseDown({247, 0});  // upper handle drawn at 240..250
    ASSERT_TRUE(tracker.b_Dragging_Maior());
    EXPECT_TRUE(drag(250, 1000));
    EXPECT_EQ(percents, (CutPercents{20, 25}));
}

TEST_F(CutRange, DraggedPastAnEndTheHandleReachesIt) {
    draw();
    tracker.mouseDown({101, 10});
    EXPECT_TRUE(drag(-10.0));
    EXPECT_EQ(percents, (CutPercents{0, 50}));
    tracker.mouseUp();
    draw();
    tracker.mouseDown({245, 10});
    ASSERT_TRUE(tracker.b_Dragging_Maior());
    EXPECT_TRUE(drag(650.0));
    EXPECT_EQ(percents, (CutPercents{0, 100}));
}

TEST_F(CutRange, PressOnHandlesDrawnAtOnePlaceDragsTheLowerEnd) {
    percents = {50, 52};
    draw();
    tracker.mouseDown({252, 10});
    EXPECT_TRUE(tracker.b_Dragging_Menor());
    EXPECT_FALSE(tracker.b_Dragging_Maior());
}

TEST_F(CutRange, PressOffTheHandlesDragsNothing) {
    draw();
    tracker.mouseDown({200, 10});
    EXPECT_TRUE(tracker.b_Mouse_Down());
    EXPECT_FALSE(tracker.b_Dragging_Menor());
    EXPECT_FALSE(tracker.b_Dragging_Maior());
    EXPECT_FALSE(drag(300));
}

TEST_F(CutRange, PressOnAHandleDuringPlaybackMovesNothing) {
    draw(PlayStatus::Playing, 15, 30);
    // The handles stay where they are during playback.
    EXPECT_EQ(tracker.rectMenor(), (platform::RectF{100, 0, 10, 20}));
    EXPECT_EQ(tracker.rectMaior(), (platform::RectF{240, 0, 10, 20}));
    tracker.mouseDown({101, 5});
    EXPECT_TRUE(tracker.b_Dragging_Menor());
    for (PlayStatus status : {PlayStatus::Playing, PlayStatus::Paused}) {
        EXPECT_FALSE(drag(300, 500, status));
    }
    EXPECT_EQ(percents, (CutPercents{20, 50}));
}

TEST_F(CutRange, ReleaseEndsTheDrag) {
    draw();
    tracker.mouseDown({101, 10});
    tracker.mouseUp();
    EXPECT_FALSE(tracker.b_Mouse_Down());
    EXPECT_FALSE(tracker.b_Dragging_Menor());
    EXPECT_FALSE(drag(300));
}

}  // namespace
