#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "export/FrameTiming.h"

namespace {

using exporting::effectiveOutputRate;
using exporting::kGifTimebase;
using exporting::kWebpTimebase;
using exporting::Timebase;
using exporting::TimedFrame;
using exporting::timedOutputFrames;

std::vector<std::uint64_t> framesOf(const std::vector<TimedFrame>& timed) {
    std::vector<std::uint64_t> frames;
    for (const TimedFrame& t : timed) {
        frames.push_back(t.frame);
    }
    return frames;
}

std::vector<std::uint64_t> delaysOf(const std::vector<TimedFrame>& timed) {
    std::vector<std::uint64_t> delays;
    for (const TimedFrame& t : timed) {
        delays.push_back(t.delay);
    }
    return delays;
}

std::vector<std::uint64_t> everyFrame(std::uint64_t count, std::uint64_t step = 1) {
    std::vector<std::uint64_t> frames;
    for (std::uint64_t n = 0; n < count; n += step) {
        frames.push_back(n);
    }
    return frames;
}

TEST(FrameTiming, TheEffectiveRateNeverRepeatsAFrameNorGoesBelowTwoHundredths) {
    struct Case {
        const char* name;
        std::uint64_t record, output;
        Timebase timebase;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"the recording's own rate", 10, 10, kGifTimebase, 10},
        {"a lower rate", 10, 5, kGifTimebase, 5},
        {"above the recording's", 10, 30, kGifTimebase, 10},
        {"GIF above 50 fps", 60, 60, kGifTimebase, 50},
        {"GIF at 50 fps", 50, 50, kGifTimebase, 50},
        {"WebP at 60 fps", 60, 60, kWebpTimebase, 60},
        {"a rate of 0 counts as 1", 0, 0, kGifTimebase, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(effectiveOutputRate(c.record, c.output, c.timebase), c.expected);
    }
}

TEST(FrameTiming, PicksTheFramesAndDelaysThatKeepTheClipsLength) {
    struct Case {
        const char* name;
        std::uint64_t selected, record, output;
        Timebase timebase;
        std::vector<std::uint64_t> frames;
        std::vector<std::uint64_t> delays;
    };
    const Case cases[] = {
        {"10 fps at 5 fps: every other frame, 0.2 s each",
         6,
         10,
         5,
         kGifTimebase,
         {0, 2, 4},
         {20, 20, 20}},
        {"10 fps at 30 fps: every frame once, at its own 0.1 s",
         4,
         10,
         30,
         kGifTimebase,
         {0, 1, 2, 3},
         {10, 10, 10, 10}},
        {"30 fps: the rounding spread", 6, 30, 30, kGifTimebase, everyFrame(6), {3, 4, 3, 3, 4, 3}},
        {"24 fps", 6, 24, 24, kGifTimebase, everyFrame(6), {4, 4, 5, 4, 4, 4}},
        {"7 fps", 7, 7, 7, kGifTimebase, everyFrame(7), {14, 15, 14, 14, 14, 15, 14}},
        {"60 fps GIF plays at 50: one frame in six left out",
         12,
         60,
         60,
         kGifTimebase,
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10},
         std::vector<std::uint64_t>(10, 2)},
        {"a sliver at the end goes to the frame before",
         8,
         60,
         60,
         kGifTimebase,
         {0, 1, 2, 3, 4, 6},
         {2, 2, 2, 2, 2, 3}},
        {"60 fps WebP keeps every frame, 16 or 17 ms",
         6,
         60,
         60,
         kWebpTimebase,
         everyFrame(6),
         {17, 16, 17, 17, 16, 17}},
        {"10 fps at 3 fps: the last frame ends with the clip",
         34,
         10,
         3,
         kGifTimebase,
         {0, 3, 6, 10, 13, 16, 20, 23, 26, 30, 33},
         {33, 34, 33, 33, 34, 33, 33, 34, 33, 33, 7}},
        {"10 fps at 3 fps in milliseconds", 10, 10, 3, kWebpTimebase, {0, 3, 6}, {333, 334, 333}},
        {"1 fps", 2, 1, 1, kGifTimebase, everyFrame(2), {100, 100}},
        {"nothing selected", 0, 10, 10, kGifTimebase, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TimedFrame> timed =
            timedOutputFrames(c.selected, c.record, c.output, c.timebase);
        EXPECT_EQ(framesOf(timed), c.frames);
        EXPECT_EQ(delaysOf(timed), c.delays);
    }
}

// Every combination of the rates the Save tab offers: the output is the clip, in real time.
TEST(FrameTiming, AnyRateKeepsTheLengthNoDelayIsTooShortAndNoFrameRepeats) {
    for (Timebase timebase : {kGifTimebase, kWebpTimebase}) {
        for (std::uint64_t record = 1; record <= 60; ++record) {
            for (std::uint64_t output = 1; output <= 60; ++output) {
                for (std::uint64_t selected : {3, 7, 34, 35, 301}) {
                    SCOPED_TRACE(testing::Message()
                                 << timebase.ticksPerSecond << " ticks, " << selected
                                 << " frames at " << record << " fps shown at " << output);
                    const std::vector<TimedFrame> timed =
                        timedOutputFrames(selected, record, output, timebase);
                    ASSERT_FALSE(timed.empty());
                    std::uint64_t total = 0;
                    for (std::size_t i = 0; i < timed.size(); ++i) {
                        ASSERT_GE(timed[i].delay, timebase.shortestDelay);
                        ASSERT_LT(timed[i].frame, selected);
                        if (i > 0) {
                            ASSERT_GT(timed[i].frame, timed[i - 1].frame);
                        }
                        total += timed[i].delay;
                    }
                    EXPECT_EQ(timed.front().frame, 0u);
                    const double exact = static_cast<double>(selected) *
                                         static_cast<double>(timebase.ticksPerSecond) /
                                         static_cast<double>(record);
                    EXPECT_LE(std::abs(static_cast<double>(total) - exact), 0.5);
                    const std::uint64_t rate = effectiveOutputRate(record, output, timebase);
                    if (rate == record) {
                        EXPECT_EQ(framesOf(timed), everyFrame(selected));
                    }
                }
            }
        }
    }
}

}  // namespace
