#include "export/TimelineSampling.h"

#include <gtest/gtest.h>

#include "export/GifExportPlan.h"
#include "trim/EditList.h"

namespace {

using namespace exporting;
using std::chrono::milliseconds;
using Numbers = std::vector<std::uint64_t>;

// Recorded frames first .. end - 1 at `fps`, as an unedited timeline gives them.
trim::TimelineFrames selectionTimeline(std::uint64_t first, std::uint64_t end, std::uint64_t fps) {
    trim::TimelineFrames frames = trim::recordedFrames(end, fps);
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first));
    return frames;
}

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
                    const trim::TimelineFrames frames = selectionTimeline(5, 5 + selected, record);
                    Numbers numbers;
                    for (const trim::TimelineFrame& frame : frames) {
                        numbers.push_back(frame.recorded);
                    }
                    const SampledFrames want = sampleFrames(numbers, record, output, timebase);
                    const SampledFrames got = sampleTimeline(frames, output, timebase);
                    ASSERT_EQ(got.frames, want.frames);
                    ASSERT_EQ(got.delays, want.delays);
                    ASSERT_EQ(got.rate, want.rate);
                }
            }
        }
    }
}

TEST(TimelineSampling, SampledFramesBecomeTimelineFramesOfTheirDelays) {
    const SampledFrames sampled{.frames = {3, 4, 9}, .delays = {3, 4, 200}, .rate = 30};
    EXPECT_EQ(sampledTimeline(sampled, kGifTimebase),
              (trim::TimelineFrames{
                  {3, milliseconds(30)}, {4, milliseconds(40)}, {9, milliseconds(2000)}}));
    EXPECT_EQ(
        sampledTimeline(sampled, kWebpTimebase),
        (trim::TimelineFrames{{3, milliseconds(3)}, {4, milliseconds(4)}, {9, milliseconds(200)}}));
}

TEST(TimelineSampling, FramesOfTheRecordingsRateSampleAsTheRateDoes) {
    struct Case {
        std::uint64_t count, recordFps, outputFps;
        Timebase timebase;
    };
    const Case cases[] = {
        {36, 12, 5, kGifTimebase},  {100, 60, 60, kGifTimebase}, {100, 30, 24, kWebpTimebase},
        {7, 10, 10, kWebpTimebase}, {3, 0, 10, kGifTimebase},    {250, 25, 7, kGifTimebase},
        {61, 12, 12, kGifTimebase}, {90, 90, 60, kWebpTimebase}, {5, 1, 1, kGifTimebase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " frames at " << c.recordFps << " fps to " << c.outputFps);
        Numbers numbers;
        for (std::uint64_t n = 0; n < c.count; ++n) {
            numbers.push_back(20 + n);
        }
        const SampledFrames expected = sampleFrames(numbers, c.recordFps, c.outputFps, c.timebase);
        const SampledFrames sampled = sampleTimeline(
            selectionTimeline(20, 20 + c.count, c.recordFps), c.outputFps, c.timebase);
        EXPECT_EQ(sampled.frames, expected.frames);
        EXPECT_EQ(sampled.delays, expected.delays);
        EXPECT_EQ(sampled.rate, expected.rate);
        EXPECT_EQ(timelineSeconds(selectionTimeline(0, c.count, c.recordFps)),
                  durationEstimateSeconds(0, c.count, c.recordFps));
    }
}

TEST(TimelineSampling, FramesOfTheirOwnDurations) {
    const trim::TimelineFrames frames{
        {7, milliseconds{100}}, {3, milliseconds{500}}, {9, milliseconds{100}}};
    struct Case {
        const char* name;
        std::uint64_t outputFps;
        Timebase timebase;
        Numbers frames, delays;
    };
    const Case cases[] = {
        {"each for its own time", 50, kGifTimebase, {7, 3, 9}, {10, 50, 10}},
        {"in milliseconds", 60, kWebpTimebase, {7, 3, 9}, {100, 500, 100}},
        // Output frames 200 ms apart: the long frame starts with the second one.
        {"at a lower rate", 5, kGifTimebase, {7, 3, 9}, {20, 40, 10}},
        {"one a second", 1, kGifTimebase, {7}, {70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SampledFrames sampled = sampleTimeline(frames, c.outputFps, c.timebase);
        EXPECT_EQ(sampled.frames, c.frames);
        EXPECT_EQ(sampled.delays, c.delays);
    }
    // Above the GIF's fastest a frame shorter than a hundredth pair is not shown; the clip keeps
    // its length.
    const SampledFrames quick = sampleTimeline(
        {{0, milliseconds{5}}, {1, milliseconds{200}}, {2, milliseconds{5}}}, 60, kGifTimebase);
    EXPECT_EQ(quick.frames, (Numbers{0, 1}));
    EXPECT_EQ(quick.delays, (Numbers{2, 19}));
    EXPECT_EQ(quick.rate, 50u);
    EXPECT_EQ(timelineSeconds(frames), 1u);
    EXPECT_EQ(timelineSeconds({{0, milliseconds{1200}}, {1, milliseconds{1}}}), 2u);
}

TEST(TimelineSampling, UniformRateOnlyForARatesOwnDuration) {
    EXPECT_EQ(uniformRate(selectionTimeline(0, 4, 12)), 12u);
    EXPECT_EQ(uniformRate(selectionTimeline(0, 4, 30)), 30u);
    EXPECT_EQ(uniformRate({{0, milliseconds{100}}, {1, milliseconds{100}}}), 10u);
    EXPECT_EQ(uniformRate({{0, milliseconds{100}}, {1, milliseconds{50}}}), std::nullopt);
    EXPECT_EQ(uniformRate({{0, milliseconds{7}}}), std::nullopt);
    EXPECT_EQ(uniformRate({}), std::nullopt);
}

}  // namespace
