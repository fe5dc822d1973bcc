#pragma once

#include <cstdint>
#include <optional>

#include "trim/PlayStatus.h"
#include "trim/SelectionFrames.h"

namespace trim {

// Enabled state of the Cut commands; each button and its menu twin take the same value.
struct CutControlStates {
    bool play = false;   // btnCutPlay, menuitemActionCutPlay
    bool pause = false;  // btnCutPause, menuitemActionCutPause
    bool stop = false;   // btnCutStop, menuitemActionCutStop
    friend bool operator==(const CutControlStates&, const CutControlStates&) = default;
};

CutControlStates cutControlStates(PlayStatus m_PlayStatus);

enum class PlayTimerAction {
    Keep,
    Start,  // (re)start the repeating play timer at playTimerIntervalSeconds
    Stop,
};

// What the controller carries out after an event; all empty when the event changed nothing.
struct PlayEffects {
    std::optional<CutControlStates> controls;
    PlayTimerAction timer = PlayTimerAction::Keep;
    bool redrawCutRange = false;
    bool redrawCutPreview = false;
    friend bool operator==(const PlayEffects&, const PlayEffects&) = default;
};

// Seconds between play ticks: 1 / fps in single precision. A rate of 0 (a recording too short to
// measure) plays at one frame per second.
float playTimerIntervalSeconds(std::uint64_t u_Record_Current_FPS);

// The frame the play tick shows after `current` in a playable selection: the next one, and the
// selection's first after its last (or for a current frame outside it).
std::uint64_t frameAfter(std::uint64_t current, SelectionFrames playable);

// Playback of the selection: stopped, playing or paused, and the frame shown. The current frame
// always stays inside the frame list, also for a selection that holds no frame or starts past
// the end: those play the nearest existing frame (see playableSelection).
class PlayStateMachine {
  public:
    PlayStateMachine() = default;
    // Resumes in `status` at `uCurrentFrame`.
    PlayStateMachine(PlayStatus status, std::uint64_t uCurrentFrame)
        : status_(status), uCurrentFrame_(uCurrentFrame) {}

    PlayStatus status() const { return status_; }
    std::uint64_t m_PlayStatus() const { return static_cast<std::uint64_t>(status_); }
    std::uint64_t uCurrentFrame() const { return uCurrentFrame_; }

    // From stopped, starts at the first frame; from paused, resumes at the current frame.
    // Refused without frames, and ignored while already playing.
    PlayEffects OnCutPlay(SelectionFrames selection, std::uint64_t frameCount);
    // Only while playing.
    PlayEffects OnCutPause();
    // Only while playing or paused.
    PlayEffects OnCutStop();
    // Advances one frame while playing and loops back to the selection's first frame.
    PlayEffects TimerRefreshPlayRoutine(SelectionFrames selection, std::uint64_t frameCount);

  private:
    PlayStatus status_ = PlayStatus::Stopped;
    std::uint64_t uCurrentFrame_ = 0;
};

}  // namespace trim
