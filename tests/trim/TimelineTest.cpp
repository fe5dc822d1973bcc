#include "trim/Timeline.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using trim::EditList;
using trim::SelectionFrames;
using trim::Timeline;
using trim::TimelineFrames;
using us = std::chrono::microseconds;

std::vector<std::uint64_t> recordedOf(const TimelineFrames& frames) {
    std::vector<std::uint64_t> numbers;
    for (const trim::TimelineFrame& frame : frames) {
        numbers.push_back(frame.recorded);
    }
    return numbers;
}

// A timeline over a recording whose length and rate the test sets.
struct Recording {
    std::uint64_t frames = 10;
    std::uint64_t fps = 10;
    Timeline timeline{{.frameCount = [this] { return frames; }, .fps = [this] { return fps; }}};
};

TEST(Timeline, WithoutEditsTheSelectedFramesAreTheSelectionAtTheRecordingsRate) {
    struct Case {
        const char* name;
        float menor, maior;
        std::uint64_t frames;
        SelectionFrames selection;
    };
    const Case cases[] = {
        {"everything", 0.0f, 100.0f, 10, {0, 10}},
        {"25 to 75 percent", 25.0f, 75.0f, 10, {3, 8}},
        {"one frame", 50.0f, 52.0f, 10, {5, 6}},
        {"an empty recording", 0.0f, 100.0f, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r;
        r.frames = c.frames;
        r.timeline.setPercents({c.menor, c.maior});
        EXPECT_EQ(r.timeline.updateSelectionFrames(), c.selection);
        TimelineFrames expected;
        for (std::uint64_t n = c.selection.uFirstFrame; n < c.selection.uLastFrame; ++n) {
            expected.push_back({n, us(100'000)});
        }
        EXPECT_EQ(r.timeline.selectedFrames(), expected);
        EXPECT_EQ(r.timeline.frameCount(), c.frames);
    }
}

TEST(Timeline, TheSelectionCountsWhatPlaysOnceEdited) {
    Recording r;
    // Frames 0 and 9 left out, 5 slowed down: eight play positions.
    r.timeline.removeFrames({9, 10});
    r.timeline.removeFrames({0, 1});
    r.timeline.setDurations({4, 5}, us(1'000'000));
    ASSERT_EQ(r.timeline.frameCount(), 8u);
    EXPECT_EQ(r.timeline.recordedFrameAt(0), 1u);
    EXPECT_EQ(r.timeline.recordedFrameAt(7), 8u);
    EXPECT_EQ(r.timeline.startOf(5), us(1'400'000));

    r.timeline.setPercents({25.0f, 75.0f});
    EXPECT_EQ(r.timeline.updateSelectionFrames(), (SelectionFrames{2, 6}));
    EXPECT_EQ(
        r.timeline.selectedFrames(),
        (TimelineFrames{{3, us(100'000)}, {4, us(100'000)}, {5, us(1'000'000)}, {6, us(100'000)}}));
}

TEST(Timeline, AnEditListIsKeptOnlyForTheFramesTheRecordingHolds) {
    struct Case {
        const char* name;
        EditList given;
        EditList kept;
    };
    const Case cases[] = {
        {"frames the recording holds", {{{3, us(5)}, {1, us(7)}}}, {{{3, us(5)}, {1, us(7)}}}},
        {"frames beyond it", {{{3, us(5)}, {12, us(7)}, {10, us(1)}}}, {{{3, us(5)}}}},
        {"only frames beyond it: no edits", {{{10, us(5)}}}, {}},
        {"the recording as it was made: no edits", {trim::recordedFrames(10, 10)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r;
        r.timeline.setEditList(c.given);
        EXPECT_EQ(r.timeline.editList(), c.kept);
        EXPECT_EQ(r.timeline.edited(), !c.kept.empty());
    }
}

TEST(Timeline, ChangesAreSignalledOnlyWhenSomethingChanges) {
    Recording r;
    QSignalSpy edits(&r.timeline, &Timeline::editListChanged);
    QSignalSpy selection(&r.timeline, &Timeline::selectionChanged);
    QSignalSpy playback(&r.timeline, &Timeline::playStateChanged);

    r.timeline.removeFrames({2, 2});                // nothing to remove
    r.timeline.setDurations({0, 10}, us(100'000));  // as recorded
    EXPECT_EQ(edits.count(), 0);
    r.timeline.removeFrames({2, 3});
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).value<EditList>(), r.timeline.editList());
    r.timeline.setEditList({});
    EXPECT_EQ(edits.count(), 2);
    EXPECT_FALSE(r.timeline.edited());

    r.timeline.setPercents({0.0f, 100.0f});
    r.timeline.updateSelectionFrames();
    EXPECT_EQ(selection.count(), 1);  // {0, 0} became {0, 10}
    r.timeline.set_f_Cut_Percent_Menor(20.0f);
    r.timeline.set_f_Cut_Percent_Menor(20.0f);
    EXPECT_EQ(selection.count(), 2);

    r.timeline.OnCutPause();  // not playing: no change
    EXPECT_EQ(playback.count(), 0);
    r.timeline.OnCutPlay(10);
    r.timeline.TimerRefreshPlayRoutine(10);
    EXPECT_EQ(playback.count(), 2);
    EXPECT_EQ(r.timeline.uCurrentFrame(), 3u);
    r.timeline.OnCutStop();
    EXPECT_EQ(playback.count(), 3);
    EXPECT_EQ(r.timeline.m_PlayStatus(), 0u);
}

TEST(Timeline, ARecordingStartsWithItsRecoveredEditsOrNone) {
    Recording r;
    r.timeline.setPercents({30.0f, 40.0f});
    r.timeline.removeFrames({0, 5});
    r.frames = 4;
    r.timeline.startRecording();
    EXPECT_FALSE(r.timeline.edited());
    EXPECT_EQ(r.timeline.percents(), trim::CutPercents{});
    EXPECT_EQ(r.timeline.captureTime(3), us(300'000)) << "at the measured rate";

    r.timeline.startRecording({.edits = {{{2, us(50)}, {0, us(60)}}},
                               .captureTimes = {us(0), us(90'000), us(250'000), us(260'000)}});
    EXPECT_EQ(r.timeline.frames(), (TimelineFrames{{2, us(50)}, {0, us(60)}}));
    EXPECT_EQ(r.timeline.captureTime(2), us(250'000));
}

TEST(TimelineHistory, UndoAndRedoWalkTheEditsWithTheirSelections) {
    Recording r;
    QSignalSpy history(&r.timeline, &Timeline::historyChanged);
    EXPECT_FALSE(r.timeline.canUndo());
    r.timeline.setPercents({20.0f, 50.0f});
    r.timeline.edit(trim::removeFrames(r.timeline.frames(), {2, 5}), QStringLiteral("Delete"),
                    trim::CutPercents{});
    const EditList deleted = r.timeline.editList();
    r.timeline.edit(trim::reverseFrames(r.timeline.frames(), {0, 7}), QStringLiteral("Reverse"));
    r.timeline.edit(r.timeline.editList(), QStringLiteral("Nothing"));  // no step
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(r.timeline.undoName(), QStringLiteral("Reverse"));

    r.timeline.undo();
    EXPECT_EQ(r.timeline.editList(), deleted);
    EXPECT_EQ(r.timeline.redoName(), QStringLiteral("Reverse"));
    r.timeline.undo();
    EXPECT_FALSE(r.timeline.edited());
    EXPECT_EQ(r.timeline.percents(), (trim::CutPercents{20.0f, 50.0f})) << "the handles as before";
    EXPECT_FALSE(r.timeline.canUndo());
    r.timeline.undo();  // nothing left: no change
    EXPECT_FALSE(r.timeline.edited());

    r.timeline.redo();
    EXPECT_EQ(r.timeline.editList(), deleted);
    EXPECT_EQ(r.timeline.percents(), trim::CutPercents{}) << "the handles as the edit left them";
    r.timeline.redo();
    EXPECT_EQ(recordedOf(r.timeline.frames()), (std::vector<std::uint64_t>{9, 8, 7, 6, 5, 1, 0}));
    EXPECT_FALSE(r.timeline.canRedo());

    // A new edit after Undo: what could be redone is gone.
    r.timeline.undo();
    r.timeline.edit(trim::duplicateFrames(r.timeline.frames(), {0, 1}), QStringLiteral("Dup"));
    EXPECT_FALSE(r.timeline.canRedo());
    EXPECT_EQ(r.timeline.frameCount(), 8u);
    r.timeline.undo();
    EXPECT_EQ(r.timeline.editList(), deleted);
}

TEST(TimelineHistory, ANewRecordingStartsANewHistory) {
    Recording r;
    r.timeline.edit(trim::removeFrames(r.timeline.frames(), {0, 3}), QStringLiteral("Delete"));
    ASSERT_TRUE(r.timeline.canUndo());
    r.timeline.startRecording({.edits = {{{2, us(50)}, {0, us(60)}}}, .captureTimes = {}});
    EXPECT_FALSE(r.timeline.canUndo());
    EXPECT_FALSE(r.timeline.canRedo());
    r.timeline.undo();
    EXPECT_EQ(r.timeline.frames(), (TimelineFrames{{2, us(50)}, {0, us(60)}}))
        << "the recovered edits are where the new history starts";
}

}  // namespace

TEST(Timeline, ACropIsAnEditOfItsOwnThatFrameEditsKeep) {
    const trim::CropRect crop{3, 1, 5, 7};
    struct Case {
        const char* name;
        std::function<void(Timeline&)> edit;
        EditList after;
        bool framesEdited;
    };
    const Case cases[] = {
        {"a crop alone", [&](Timeline& t) { t.setCrop(crop); }, {{}, crop}, false},
        {"a crop of frames as recorded",
         [&](Timeline& t) {
             t.setEditList({trim::recordedFrames(10, 10), crop});
         },
         {{}, crop},
         false},
        {"frames edited after the crop",
         [&](Timeline& t) {
             t.setCrop(crop);
             t.removeFrames({1, 9});
         },
         {{{0, us(100'000)}, {9, us(100'000)}}, crop},
         true},
        {"the crop removed, the frames kept",
         [&](Timeline& t) {
             t.moveFrames({0, 1}, 10);
             t.setCrop(crop);
             t.setCrop(std::nullopt);
         },
         {trim::moveFrames(trim::recordedFrames(10, 10), {0, 1}, 10).frames, std::nullopt},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r;
        c.edit(r.timeline);
        EXPECT_EQ(r.timeline.editList(), c.after);
        EXPECT_EQ(r.timeline.edited(), c.framesEdited);
        EXPECT_EQ(r.timeline.frameCount(), c.framesEdited ? c.after.frames.size() : 10u);
    }

    Recording r;
    QSignalSpy edits(&r.timeline, &Timeline::editListChanged);
    r.timeline.setCrop(crop);
    r.timeline.setCrop(crop);
    EXPECT_EQ(edits.count(), 1);
    r.timeline.startRecording();
    EXPECT_TRUE(r.timeline.editList().empty()) << "a new recording starts uncropped";
}
