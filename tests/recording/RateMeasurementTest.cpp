#include "recording/RateMeasurement.h"

#include <gtest/gtest.h>

namespace {

using recording::RateMeasurement;

TEST(RateMeasurement, RoundsTheSinglePrecisionQuotientUp) {
    struct Case {
        std::int64_t credited;
        std::uint64_t seconds;
        std::uint64_t fallback;
        std::uint64_t rate;
    };
    const Case cases[] = {
        {24, 5, 30, 5},
        {25, 5, 30, 5},
        {26, 5, 30, 6},
        {1, 10, 30, 1},
        {600, 10, 5, 60},
        // No tick inside the recording, or nothing credited: the rate asked for, at least 1.
        {7, 0, 30, 30},
        {0, 5, 12, 12},
        {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.credited << "/" << c.seconds);
        EXPECT_EQ(recording::measuredFrameRate(c.credited, c.seconds, c.fallback), c.rate);
    }
}

TEST(RateMeasurement, TicksCreditOnlyWhileRecording) {
    RateMeasurement m;
    m.startRecording();
    for (int i = 0; i < 3; ++i) {
        m.frameCaptured();
    }
    m.secondElapsed(true);
    // Pause: two frames before it, credited at the first tick after the resume.
    m.frameCaptured();
    m.frameCaptured();
    m.secondElapsed(false);
    m.secondElapsed(false);
    EXPECT_EQ(m.u_number_of_seconds, 1u);
    m.frameCaptured();
    m.secondElapsed(true);
    // Captured after the last tick: counted as a frame, not credited.
    m.frameCaptured();
    EXPECT_EQ(m.u_Record_Current_Frame, 7u);
    EXPECT_EQ(m.i_Actual_FPS_while_Recording, 6);
    EXPECT_EQ(m.u_number_of_seconds, 2u);
    EXPECT_EQ(m.i_debug_number_of_view_refresh, 1u);
    EXPECT_EQ(m.measuredRate(30), 3u);
}

TEST(RateMeasurement, ANewRecordingDropsTheLeftoverCount) {
    RateMeasurement m;
    m.startRecording();
    for (int i = 0; i < 50; ++i) {
        m.frameCaptured();
    }
    m.startRecording();
    m.frameCaptured();
    m.secondElapsed(true);
    EXPECT_EQ(m.measuredRate(30), 1u);
    EXPECT_EQ(m.u_Record_Current_Frame, 1u);
}

}  // namespace
