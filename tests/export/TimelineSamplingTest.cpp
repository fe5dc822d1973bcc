#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "export/FrameTiming.h"
#include "trim/EditList.h"

namespace {

using exporting::kGifTimebase;
using exporting::kWebpTimebase;
using exporting::SampledFrames;
using exporting::sampleFrames;
using exporting::sampleTimeline;
using exporting::Timebase;
using trim::TimelineFrames;
using ms = std::chrono::milliseconds;

// Unedited, the timeline's frames give what the selection and the rate gave: every rate the
// Save tab offers, over selections that start anywhere in the recording.
TEST(TimelineSampling, UneditedFramesSampleAsTheSelectionAtTheRecordingsRate) {
    for (Timebase timebase : {kGifTimebase, kWebpTimebase}) {
        for (std::uint64_t record = 1; record <= 60; ++record) {
            for (std::uint64_t output = 1; output <= 60; ++output) {
                for (std::uint64_t selected : {1, 3, 7, 34, 35, 301}) {
                    SCOPED_TRACE(testing::Message()
                                 << timebase.ticksPerSecond << " ticks, " << selected
                                 << " frames at " << record << " fps shown at " << output);
                    // Frames 5 .. 5 + selected - 1 of the recording.
                    TimelineFrames frames = trim::recordedFrames(selected + 5, record);
                    frames.erase(frames.begin(), frames.begin() + 5);
                    std::vector<std::uint64_t> numbers;
                    for (const trim::TimelineFrame& frame : frames) {
                        numbers.push_back(frame.recorded);
                    }
                    const SampledFrames want = sampleFrames(numbers, record, output, timebase);
                    const SampledFrames got = sampleTimeline(frames, record, output, timebase);
                    ASSERT_EQ(got.frames, want.frames);
                    ASSERT_EQ(got.delays, want.delays);
                    ASSERT_EQ(got.rate, want.rate);
                }
            }
        }
    }
}

TEST(TimelineSampling, EditedFramesEachShowForTheirOwnTime) {
    struct Case {
        const char* name;
        TimelineFrames frames;
        std::uint64_t record, output;
        Timebase timebase;
        std::vector<std::uint64_t> sampled, delays;
    };
    const Case cases[] = {
        {"durations in whole hundredths at the recording's rate",
         {{4, ms(100)}, {2, ms(500)}, {9, ms(100)}},
         10,
         10,
         kGifTimebase,
         {4, 2, 9},
         {10, 50, 10}},
        {"one long frame is one output frame, not several",
         {{0, ms(50)}, {1, ms(2000)}, {2, ms(50)}},
         20,
         20,
         kWebpTimebase,
         {0, 1, 2},
         {50, 2000, 50}},
        {"each output frame shows the frame on show at its start; the others are left out",
         {{0, ms(100)}, {1, ms(10)}, {2, ms(90)}, {3, ms(100)}},
         10,
         10,
         kGifTimebase,
         {0, 1, 3},
         {10, 10, 10}},
        {"a frame too short for a GIF goes to the one before, the length kept",
         {{0, ms(100)}, {1, ms(5)}},
         60,
         60,
         kGifTimebase,
         {0},
         {11}},
        {"a lower output rate takes the frame on show at each tick",
         {{7, ms(250)}, {3, ms(250)}, {8, ms(250)}, {1, ms(250)}},
         10,
         2,
         kWebpTimebase,
         {7, 8},
         {500, 500}},
        {"the same recorded frame twice in a row stays two frames",
         {{5, ms(100)}, {5, ms(100)}},
         10,
         10,
         kWebpTimebase,
         {5, 5},
         {100, 100}},
        {"nothing selected", {}, 10, 10, kGifTimebase, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SampledFrames got = sampleTimeline(c.frames, c.record, c.output, c.timebase);
        EXPECT_EQ(got.frames, c.sampled);
        EXPECT_EQ(got.delays, c.delays);
    }
}

TEST(TimelineSampling, SampledFramesBecomeTimelineFramesOfTheirDelays) {
    const SampledFrames sampled{.frames = {3, 4, 9}, .delays = {3, 4, 200}, .rate = 30};
    EXPECT_EQ(exporting::sampledTimeline(sampled, kGifTimebase),
              (TimelineFrames{{3, ms(30)}, {4, ms(40)}, {9, ms(2000)}}));
    EXPECT_EQ(exporting::sampledTimeline(sampled, kWebpTimebase),
              (TimelineFrames{{3, ms(3)}, {4, ms(4)}, {9, ms(200)}}));
}

}  // namespace
