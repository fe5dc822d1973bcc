#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "trim/EditList.h"

namespace {

using trim::EditList;
using trim::TimelineFrame;
using trim::TimelineFrames;
using trim::TimelineRange;
using us = std::chrono::microseconds;

std::vector<std::uint64_t> recordedOf(const TimelineFrames& frames) {
    std::vector<std::uint64_t> numbers;
    for (const TimelineFrame& frame : frames) {
        numbers.push_back(frame.recorded);
    }
    return numbers;
}

std::vector<long> durationsOf(const TimelineFrames& frames) {
    std::vector<long> durations;
    for (const TimelineFrame& frame : frames) {
        durations.push_back(static_cast<long>(frame.duration.count()));
    }
    return durations;
}

TEST(EditList, TheRecordingAsMadeLastsItsFramesAtItsRate) {
    struct Case {
        const char* name;
        std::uint64_t frames, fps;
        std::vector<long> durations;
        long total;
    };
    const Case cases[] = {
        {"a rate that divides a second", 4, 8, {125'000, 125'000, 125'000, 125'000}, 500'000},
        {"thirds: the rounding carried", 4, 3, {333'333, 333'334, 333'333, 333'333}, 1'333'333},
        {"30 fps for a second", 30, 30, {}, 1'000'000},
        {"a rate of 0 counts as 1", 2, 0, {1'000'000, 1'000'000}, 2'000'000},
        {"no frames", 0, 30, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineFrames frames = trim::recordedFrames(c.frames, c.fps);
        ASSERT_EQ(frames.size(), c.frames);
        for (std::uint64_t k = 0; k < c.frames; ++k) {
            EXPECT_EQ(frames[k].recorded, k);
        }
        if (!c.durations.empty()) {
            EXPECT_EQ(durationsOf(frames), c.durations);
        }
        EXPECT_EQ(trim::totalDuration(frames), us(c.total));
    }
}

TEST(EditList, WithoutEditsTheRecordingPlaysAsMadeAndEditsKeepOnlyFramesItHolds) {
    EXPECT_EQ(trim::playedFrames({}, 5, 10), trim::recordedFrames(5, 10));
    const EditList edits{{{4, us(10)}, {7, us(20)}, {1, us(30)}, {5, us(40)}}};
    // Frames 5 and 7 are not in a recording of five frames.
    EXPECT_EQ(trim::playedFrames(edits, 5, 10), (TimelineFrames{{4, us(10)}, {1, us(30)}}));
    EXPECT_EQ(trim::editsWithin(edits, 8), edits);
    EXPECT_TRUE(trim::editsWithin(edits, 1).empty());
}

TEST(EditList, OperationsOnWhatPlays) {
    // Six frames at 10 fps, then edited: 0 1 2 3 4 5 each 100 ms.
    const TimelineFrames six = trim::recordedFrames(6, 10);
    using Operation = std::function<EditList(const TimelineFrames&)>;
    struct Case {
        const char* name;
        Operation operation;
        std::vector<std::uint64_t> recorded;
        std::vector<long> durations;
    };
    const long d = 100'000;
    const Case cases[] = {
        {"remove the middle",
         [](auto& f) {
             return trim::removeFrames(f, {2, 4});
         },
         {0, 1, 4, 5},
         {d, d, d, d}},
        {"remove the first",
         [](auto& f) {
             return trim::removeFrames(f, {0, 1});
         },
         {1, 2, 3, 4, 5},
         {d, d, d, d, d}},
        {"remove past the end is cut to the frames there are",
         [](auto& f) {
             return trim::removeFrames(f, {4, 100});
         },
         {0, 1, 2, 3},
         {d, d, d, d}},
        {"remove everything keeps everything",
         [](auto& f) {
             return trim::removeFrames(f, {0, 6});
         },
         {0, 1, 2, 3, 4, 5},
         {d, d, d, d, d, d}},
        {"remove an empty range",
         [](auto& f) {
             return trim::removeFrames(f, {3, 3});
         },
         {0, 1, 2, 3, 4, 5},
         {d, d, d, d, d, d}},
        {"durations of a range",
         [](auto& f) {
             return trim::setDurations(f, {1, 3}, us(2'000'000));
         },
         {0, 1, 2, 3, 4, 5},
         {d, 2'000'000, 2'000'000, d, d, d}},
        {"a duration of 0 lasts a microsecond",
         [](auto& f) {
             return trim::setDurations(f, {5, 6}, us(0));
         },
         {0, 1, 2, 3, 4, 5},
         {d, d, d, d, d, 1}},
        {"move a range back",
         [](auto& f) {
             return trim::moveFrames(f, {3, 5}, 1);
         },
         {0, 3, 4, 1, 2, 5},
         {d, d, d, d, d, d}},
        {"move a range to the end",
         [](auto& f) {
             return trim::moveFrames(f, {0, 2}, 6);
         },
         {2, 3, 4, 5, 0, 1},
         {d, d, d, d, d, d}},
        {"move a range into itself",
         [](auto& f) {
             return trim::moveFrames(f, {1, 4}, 2);
         },
         {0, 1, 2, 3, 4, 5},
         {d, d, d, d, d, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditList edits = c.operation(six);
        EXPECT_EQ(recordedOf(edits.frames), c.recorded);
        EXPECT_EQ(durationsOf(edits.frames), c.durations);
    }
}

TEST(EditList, OperationsFollowOneAnother) {
    // Drop frame 2, slow the new first two down, then move the last to the front.
    TimelineFrames played = trim::recordedFrames(5, 4);
    played = trim::removeFrames(played, {2, 3}).frames;
    played = trim::setDurations(played, {0, 2}, us(1'000'000)).frames;
    played = trim::moveFrames(played, {3, 4}, 0).frames;
    EXPECT_EQ(played,
              (TimelineFrames{
                  {4, us(250'000)}, {0, us(1'000'000)}, {1, us(1'000'000)}, {3, us(250'000)}}));
}

}  // namespace
