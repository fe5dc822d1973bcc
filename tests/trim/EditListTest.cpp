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
        {"duplicate a range: the copy follows it",
         [](auto& f) {
             return trim::duplicateFrames(f, {1, 3});
         },
         {0, 1, 2, 1, 2, 3, 4, 5},
         {d, d, d, d, d, d, d, d}},
        {"duplicate the last frame",
         [](auto& f) {
             return trim::duplicateFrames(f, {5, 9});
         },
         {0, 1, 2, 3, 4, 5, 5},
         {d, d, d, d, d, d, d}},
        {"reverse a range",
         [](auto& f) {
             return trim::reverseFrames(f, {2, 5});
         },
         {0, 1, 4, 3, 2, 5},
         {d, d, d, d, d, d}},
        {"bounce a range: a reversed copy follows it",
         [](auto& f) {
             return trim::bounceFrames(f, {3, 6});
         },
         {0, 1, 2, 3, 4, 5, 5, 4, 3},
         {d, d, d, d, d, d, d, d, d}},
        {"twice the speed halves the range's durations",
         [](auto& f) {
             return trim::changeSpeed(f, {0, 2}, 2.0);
         },
         {0, 1, 2, 3, 4, 5},
         {d / 2, d / 2, d, d, d, d}},
        {"a quarter of the speed is the slowest",
         [](auto& f) {
             return trim::changeSpeed(f, {4, 6}, 0.1);
         },
         {0, 1, 2, 3, 4, 5},
         {d, d, d, d, 4 * d, 4 * d}},
        {"four times the speed is the fastest",
         [](auto& f) {
             return trim::changeSpeed(f, {0, 1}, 10.0);
         },
         {0, 1, 2, 3, 4, 5},
         {d / 4, d, d, d, d, d}},
        {"dropped frames give their time to the frame before that stays",
         [](auto& f) {
             return trim::dropFrames(f, {1, 5}, {false, true, true, false}, true);
         },
         {0, 1, 4, 5},
         {d, 3 * d, d, d}},
        {"the first frame of the range stays when its time is kept",
         [](auto& f) {
             return trim::dropFrames(f, {2, 4}, {true, true}, true);
         },
         {0, 1, 2, 4, 5},
         {d, d, 2 * d, d, d}},
        {"dropped frames without their time",
         [](auto& f) {
             return trim::dropFrames(f, {0, 6}, {true, true, false, false, true, true}, false);
         },
         {2, 3},
         {d, d}},
        {"dropping every frame keeps everything",
         [](auto& f) {
             return trim::dropFrames(f, {0, 6}, std::vector<bool>(6, true), false);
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

TEST(EditList, SpeedCarriesItsRoundingSoTheRangeLastsItsLengthDividedByTheSpeed) {
    // Thirds of a second at 3 fps, three times as fast: 111111.1 µs each, never 0 µs.
    const TimelineFrames thirds = trim::recordedFrames(9, 3);
    const TimelineFrames fast = trim::changeSpeed(thirds, {0, 9}, 3.0).frames;
    EXPECT_EQ(trim::totalDuration(fast), us(1'000'000));
    for (const TimelineFrame& frame : fast) {
        EXPECT_NEAR(static_cast<double>(frame.duration.count()), 111'111.1, 1.0);
    }
    const TimelineFrames tiny{{0, us(1)}, {1, us(1)}, {2, us(3)}};
    EXPECT_EQ(durationsOf(trim::changeSpeed(tiny, {0, 3}, 4.0).frames),
              (std::vector<long>{1, 1, 1}));
}

TEST(EditList, DurationsAddUpThroughEveryOperation) {
    const TimelineFrames played = trim::recordedFrames(10, 25);  // 40 ms each, 400 ms
    const auto ms = [](long n) { return us(n * 1000); };
    struct Case {
        const char* name;
        EditList edits;
        us total;
    };
    const Case cases[] = {
        {"delete three", trim::removeFrames(played, {2, 5}), ms(280)},
        {"duplicate four", trim::duplicateFrames(played, {0, 4}), ms(560)},
        {"reverse all", trim::reverseFrames(played, {0, 10}), ms(400)},
        {"bounce five", trim::bounceFrames(played, {5, 10}), ms(600)},
        {"half the speed of two", trim::changeSpeed(played, {0, 2}, 0.5), ms(480)},
        {"a second for one", trim::setDurations(played, {9, 10}, ms(1000)), ms(1360)},
        {"merged frames keep the time",
         trim::dropFrames(played, {0, 10}, std::vector<bool>(10, true), true), ms(400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::totalDuration(c.edits.frames), c.total);
    }
}

}  // namespace
