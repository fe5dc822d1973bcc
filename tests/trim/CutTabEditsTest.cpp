#include <chrono>

#include "CutTabFixture.h"
#include "platform/qt/RepeatingTimer.h"
#include "trim/CutController.h"
#include "trim/Timeline.h"

namespace {

using testsupport::CutTabTest;
using ms = std::chrono::milliseconds;

// Edited, the Cut tab plays what the timeline plays: its frames in its order, each for its
// own time, and the range control divides them.
TEST_F(CutTabTest, AnEditedRecordingPlaysItsFramesInTheirOrderForTheirOwnTimes) {
    app.timeline().setEditList({{{7, ms(500)}, {2, ms(40)}, {5, ms(250)}, {9, ms(40)}}});
    app.cut().selectWholeRecording();
    EXPECT_EQ(app.viewCutRange->timelineFrames(), 4u);
    EXPECT_EQ(shownFrame(), 7);

    app.OnCutPlay(nullptr);
    ASSERT_TRUE(app.timerPlayRefresh->isActive());
    EXPECT_EQ(app.timerPlayRefresh->interval(), ms(500));
    std::vector<int> shown{*shownFrame()};
    std::vector<std::chrono::nanoseconds> intervals;
    for (int tick = 0; tick < 4; ++tick) {
        app.TimerRefreshPlayRoutine();
        shown.push_back(shownFrame().value_or(-1));
        intervals.push_back(app.timerPlayRefresh->interval());
    }
    app.OnCutStop(nullptr);
    EXPECT_EQ(shown, (std::vector<int>{7, 2, 5, 9, 7}));
    EXPECT_EQ(intervals, (std::vector<std::chrono::nanoseconds>{ms(40), ms(250), ms(40), ms(500)}));

    // The upper half of what plays: its last two frames.
    app.cut().setPercents({50.0f, 100.0f});
    EXPECT_EQ(shownFrame(), 5);
    EXPECT_EQ(app.timeline().selectedFrames(), (trim::TimelineFrames{{5, ms(250)}, {9, ms(40)}}));
}

}  // namespace
