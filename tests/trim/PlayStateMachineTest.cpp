#include "trim/PlayStateMachine.h"

#include <gtest/gtest.h>

namespace {

using trim::CutControlStates;
using trim::PlayEffects;
using trim::PlayStateMachine;
using trim::PlayStatus;
using trim::PlayTimerAction;
using trim::SelectionFrames;

enum class Event { Play, Pause, Stop, Tick };

const char* name(Event e) {
    switch (e) {
        case Event::Play:
            return "Play";
        case Event::Pause:
            return "Pause";
        case Event::Stop:
            return "Stop";
        case Event::Tick:
            return "Tick";
    }
    return "?";
}

constexpr CutControlStates kStoppedControls{.play = true, .pause = false, .stop = false};
constexpr CutControlStates kPlayingControls{.play = false, .pause = true, .stop = true};
constexpr CutControlStates kPausedControls{.play = true, .pause = false, .stop = true};

const PlayEffects kNothing{};
const PlayEffects kStarted{.controls = kPlayingControls,
                           .timer = PlayTimerAction::Start,
                           .redrawCutRange = true,
                           .redrawCutPreview = false};
const PlayEffects kPausedNow{.controls = kPausedControls,
                             .timer = PlayTimerAction::Stop,
                             .redrawCutRange = true,
                             .redrawCutPreview = false};
const PlayEffects kStoppedNow{.controls = kStoppedControls,
                              .timer = PlayTimerAction::Stop,
                              .redrawCutRange = true,
                              .redrawCutPreview = false};
const PlayEffects kTicked{.controls = std::nullopt,
                          .timer = PlayTimerAction::Keep,
                          .redrawCutRange = true,
                          .redrawCutPreview = true};

struct Step {
    Event event;
    PlayStatus status;
    std::uint64_t current;
    PlayEffects effects;
};

void run(SelectionFrames selection, std::uint64_t frames, std::initializer_list<Step> steps) {
    PlayStateMachine machine;
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " " << name(s.event));
        PlayEffects effects;
        switch (s.event) {
            case Event::Play:
                effects = machine.OnCutPlay(selection, frames);
                break;
            case Event::Pause:
                effects = machine.OnCutPause();
                break;
            case Event::Stop:
                effects = machine.OnCutStop();
                break;
            case Event::Tick:
                effects = machine.TimerRefreshPlayRoutine(selection, frames);
                break;
        }
        EXPECT_EQ(machine.status(), s.status);
        EXPECT_EQ(machine.m_PlayStatus(), static_cast<std::uint64_t>(s.status));
        EXPECT_EQ(machine.uCurrentFrame(), s.current);
        EXPECT_EQ(effects, s.effects);
    }
}

TEST(PlayStateMachine, ControlTable) {
    EXPECT_EQ(trim::cutControlStates(PlayStatus::Stopped), kStoppedControls);
    EXPECT_EQ(trim::cutControlStates(PlayStatus::Playing), kPlayingControls);
    EXPECT_EQ(trim::cutControlStates(PlayStatus::Paused), kPausedControls);
}

TEST(PlayStateMachine, LoopsTheSelectionPauseResumesStopRestarts) {
    // 25 % and 75 % of 10 frames: frames 3 to 7.
    run({3, 8}, 10,
        {
            {Event::Play, PlayStatus::Playing, 3, kStarted},
            {Event::Tick, PlayStatus::Playing, 4, kTicked},
            {Event::Tick, PlayStatus::Playing, 5, kTicked},
            {Event::Tick, PlayStatus::Playing, 6, kTicked},
            {Event::Tick, PlayStatus::Playing, 7, kTicked},
            {Event::Tick, PlayStatus::Playing, 3, kTicked},
            {Event::Tick, PlayStatus::Playing, 4, kTicked},
            {Event::Pause, PlayStatus::Paused, 4, kPausedNow},
            {Event::Tick, PlayStatus::Paused, 4, kNothing},
            {Event::Play, PlayStatus::Playing, 4, kStarted},
            {Event::Tick, PlayStatus::Playing, 5, kTicked},
            {Event::Stop, PlayStatus::Stopped, 5, kStoppedNow},
            {Event::Tick, PlayStatus::Stopped, 5, kNothing},
            {Event::Play, PlayStatus::Playing, 3, kStarted},
            {Event::Pause, PlayStatus::Paused, 3, kPausedNow},
            {Event::Stop, PlayStatus::Stopped, 3, kStoppedNow},
        });
}

TEST(PlayStateMachine, CommandsThatDoNotApplyChangeNothing) {
    run({0, 10}, 10,
        {
            {Event::Pause, PlayStatus::Stopped, 0, kNothing},
            {Event::Stop, PlayStatus::Stopped, 0, kNothing},
            {Event::Play, PlayStatus::Playing, 0, kStarted},
            {Event::Tick, PlayStatus::Playing, 1, kTicked},
            {Event::Play, PlayStatus::Playing, 1, kNothing},
            {Event::Pause, PlayStatus::Paused, 1, kPausedNow},
            {Event::Pause, PlayStatus::Paused, 1, kNothing},
        });
}

TEST(PlayStateMachine, WholeRecordingLoopsAfterTheLastFrame) {
    PlayStateMachine machine;
    machine.OnCutPlay({0, 10}, 10);
    std::vector<std::uint64_t> shown{machine.uCurrentFrame()};
    for (int i = 0; i < 11; ++i) {
        machine.TimerRefreshPlayRoutine({0, 10}, 10);
        shown.push_back(machine.uCurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(PlayStateMachine, DegenerateSelectionsHoldOneFrameInsideTheList) {
    SCOPED_TRACE("one-frame selection");
    run({4, 5}, 10,
        {
            {Event::Play, PlayStatus::Playing, 4, kStarted},
            {Event::Tick, PlayStatus::Playing, 4, kTicked},
            {Event::Tick, PlayStatus::Playing, 4, kTicked},
        });
    SCOPED_TRACE("selection without frames");
    run({6, 6}, 10,
        {
            {Event::Play, PlayStatus::Playing, 6, kStarted},
            {Event::Tick, PlayStatus::Playing, 6, kTicked},
        });
    SCOPED_TRACE("first frame past the list");
    run({10, 10}, 10,
        {
            {Event::Play, PlayStatus::Playing, 9, kStarted},
            {Event::Tick, PlayStatus::Playing, 9, kTicked},
        });
    SCOPED_TRACE("no frames");
    run({0, 0}, 0,
        {
            {Event::Play, PlayStatus::Stopped, 0, kNothing},
            {Event::Tick, PlayStatus::Stopped, 0, kNothing},
        });
}

TEST(PlayStateMachine, TimerIntervalInSinglePrecision) {
    EXPECT_EQ(trim::playTimerIntervalSeconds(5), 0.2f);
    EXPECT_EQ(trim::playTimerIntervalSeconds(60), 1.0f / 60.0f);
    EXPECT_EQ(trim::playTimerIntervalSeconds(1), 1.0f);
    EXPECT_EQ(trim::playTimerIntervalSeconds(0), 1.0f);  // unmeasured rate: one frame a second
}

}  // namespace
