#include "trim/SelectionFrames.h"

#include <gtest/gtest.h>

namespace {

using trim::PlayStatus;
using trim::SelectionFrames;

TEST(SelectionFrames, PercentagesBecomeSinglePrecisionCeilings) {
    struct Case {
        const char* name;
        float menor, maior;
        std::uint64_t frames;
        SelectionFrames expected;
    } cases[] = {
        {"whole recording", 0, 100, 10, {0, 10}},
        {"25 and 75 of 10", 25, 75, 10, {3, 8}},
        {"any lower end above 0", 0.1f, 100, 10, {1, 10}},
        {"one frame", 30, 40, 10, {3, 4}},
        {"no frame between close handles", 31, 39, 10, {4, 4}},
        {"first frame past the list", 95, 100, 10, {10, 10}},
        {"no recording", 0, 100, 0, {0, 0}},
        // 300/7 % of 7 frames is 3 in single precision but just above 3 in double precision.
        {"float ceiling", static_cast<float>(300.0 / 7), 100, 7, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::selectionFrames(c.menor, c.maior, c.frames), c.expected);
    }
}

TEST(SelectionFrames, PlayableSelectionStaysInsideTheList) {
    struct Case {
        const char* name;
        SelectionFrames selection;
        std::uint64_t frames;
        std::optional<SelectionFrames> expected;
    } cases[] = {
        {"inside", {3, 8}, 10, SelectionFrames{3, 8}},
        {"whole list", {0, 10}, 10, SelectionFrames{0, 10}},
        {"empty selection", {4, 4}, 10, SelectionFrames{4, 5}},
        {"first past the list", {10, 10}, 10, SelectionFrames{9, 10}},
        {"end past the list", {3, 12}, 10, SelectionFrames{3, 10}},
        {"one frame recorded", {1, 1}, 1, SelectionFrames{0, 1}},
        {"no frames", {0, 10}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::playableSelection(c.selection, c.frames), c.expected);
    }
}

TEST(SelectionFrames, PreviewFrameIsTheMovedHandlesWhileStoppedAndNeverOutsideTheList) {
    using trim::CutHandle;
    struct Case {
        const char* name;
        PlayStatus status;
        std::uint64_t current;
        SelectionFrames selection;
        std::uint64_t frames;
        CutHandle shown;
        std::optional<std::uint64_t> expected;
    } cases[] = {
        {"stopped, lower handle", PlayStatus::Stopped, 6, {3, 8}, 10, CutHandle::Menor, 3},
        {"stopped, upper handle: the last selected",
         PlayStatus::Stopped,
         6,
         {3, 8},
         10,
         CutHandle::Maior,
         7},
        {"playing", PlayStatus::Playing, 6, {3, 8}, 10, CutHandle::Maior, 6},
        {"paused", PlayStatus::Paused, 7, {3, 8}, 10, CutHandle::Menor, 7},
        {"stopped past the list", PlayStatus::Stopped, 0, {10, 10}, 10, CutHandle::Menor, 9},
        {"upper handle, nothing selected", PlayStatus::Stopped, 0, {4, 4}, 10, CutHandle::Maior, 4},
        {"playing past the list", PlayStatus::Playing, 10, {10, 10}, 10, CutHandle::Menor, 9},
        {"no frames", PlayStatus::Stopped, 0, {0, 0}, 0, CutHandle::Maior, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::cutPreviewFrameIndex(c.status, c.current, c.selection, c.frames, c.shown),
                  c.expected);
    }
}

TEST(SelectionFrames, PercentForFrameSelectsExactlyThatFrame) {
    for (std::uint64_t frames : {1, 3, 6, 7, 9, 10, 11, 97, 1000, 12345}) {
        for (std::uint64_t frame = 0; frame <= frames; ++frame) {
            const float percent = trim::percentForFrame(frame, frames);
            ASSERT_EQ(trim::framesAtPercent(percent, frames), frame)
                << frame << " of " << frames << " at " << percent;
            ASSERT_GE(percent, 0.0f);
            ASSERT_LE(percent, 100.0f);
        }
    }
    EXPECT_EQ(trim::percentForFrame(4, 0), 0.0f);
    EXPECT_EQ(trim::percentForFrame(20, 10), 100.0f);
}

TEST(SelectionFrames, NegativeOrUndefinedPercentagesGiveFrameZero) {
    EXPECT_EQ(trim::framesAtPercent(-5.0f, 10), 0u);
    EXPECT_EQ(trim::framesAtPercent(std::numeric_limits<float>::quiet_NaN(), 10), 0u);
}

}  // namespace
