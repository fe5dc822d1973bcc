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

namespace {

using recording::RecordedTime;
using namespace std::chrono_literals;

// Frames over the seconds recorded, to the nearest whole number, 1 .. 60; partly recorded
// seconds count for what they were, so a machine that keeps up keeps the rate asked for.
TEST(FrameRateOfRecording, FramesOverRecordedSecondsRoundedAndKeptTo1To60) {
    const struct Case {
        std::uint64_t frames;
        double seconds;
        std::uint64_t asked;
        std::uint64_t rate;
    } cases[] = {
        {31, 2.75, 30, 11},  // a machine that could not keep up: its own rate, not 8
        {90, 3.0, 30, 30},
        {89, 3.02, 30, 29},
        {91, 2.98, 30, 31},
        {88, 3.0, 30, 29},
        {30, 3.0, 10, 10},
        {29, 3.05, 10, 10},
        {31, 2.95, 10, 11},
        {15, 3.0, 5, 5},
        {25, 10.0, 5, 3},  // 2.5 goes up
        {24, 10.0, 5, 2},
        {1, 10.0, 30, 1},     // below 1: 1
        {1000, 1.0, 30, 60},  // above 60: 60
        {1, 0.001, 5, 60},
        // Nothing to go by: the rate asked for, kept to 1 .. 60.
        {0, 3.0, 30, 30},
        {12, 0.0, 30, 30},
        {12, -1.0, 7, 7},
        {0, 0.0, 0, 1},
        {0, 0.0, 500, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames in " << c.seconds << " s");
        EXPECT_EQ(recording::frameRateOfRecording(c.frames, c.seconds, c.asked), c.rate);
    }
}

TEST(RecordedTime, CountsRecordingAndLeavesPausesOut) {
    const RecordedTime::Clock::time_point t0{};
    RecordedTime time;
    time.start(t0);
    EXPECT_DOUBLE_EQ(time.seconds(t0 + 750ms), 0.75);
    time.pause(t0 + 1s);
    time.pause(t0 + 2s);  // a second pause changes nothing
    EXPECT_DOUBLE_EQ(time.seconds(t0 + 4s), 1.0);
    EXPECT_FALSE(time.counting());
    time.resume(t0 + 5s);
    time.resume(t0 + 6s);  // already counting
    EXPECT_DOUBLE_EQ(time.seconds(t0 + 6500ms), 2.5);
    time.pause(t0 + 7s);  // Stop
    EXPECT_DOUBLE_EQ(time.seconds(t0 + 60s), 3.0);
    // A new recording starts from zero.
    time.start(t0 + 100s);
    EXPECT_DOUBLE_EQ(time.seconds(t0 + 101s), 1.0);
}

// Record, Pause, Record, Stop with 45 frames in 3 s recorded out of 10: 15 fps.
TEST(RateMeasurement, RateAtStopUsesTheFramesAndTheRecordedTime) {
    const RecordedTime::Clock::time_point t0{};
    RateMeasurement m;
    m.startRecording();
    m.recordedTime.start(t0);
    for (int i = 0; i < 15; ++i) {
        m.frameCaptured();
    }
    m.recordedTime.pause(t0 + 1s);
    m.recordedTime.resume(t0 + 8s);
    for (int i = 0; i < 30; ++i) {
        m.frameCaptured();
    }
    EXPECT_EQ(m.rateAtStop(t0 + 10s, 30), 15u);
    EXPECT_FALSE(m.recordedTime.counting());
}

}  // namespace
