#include "trim/PlayStateMachine.h"

#include <algorithm>

#include "recording/RefreshInterval.h"

namespace trim {

CutControlStates cutControlStates(PlayStatus m_PlayStatus) {
    switch (m_PlayStatus) {
        case PlayStatus::Playing:
            return {.play = false, .pause = true, .stop = true};
        case PlayStatus::Paused:
            return {.play = true, .pause = false, .stop = true};
        case PlayStatus::Stopped:
            break;
    }
    return {.play = true, .pause = false, .stop = false};
}

float playTimerIntervalSeconds(std::uint64_t u_Record_Current_FPS) {
    return recording::refreshIntervalSeconds(u_Record_Current_FPS);
}

std::uint64_t frameAfter(std::uint64_t current, SelectionFrames playable) {
    const std::uint64_t next = current + 1;
    if (next >= playable.uLastFrame || next < playable.uFirstFrame || next == 0) {
        return playable.uFirstFrame;
    }
    return next;
}

PlayEffects PlayStateMachine::OnCutPlay(SelectionFrames selection, std::uint64_t frameCount) {
    if (status_ == PlayStatus::Playing) {
        return {};
    }
    const std::optional<SelectionFrames> playable = playableSelection(selection, frameCount);
    if (!playable) {
        return {};
    }
    uCurrentFrame_ =
        status_ == PlayStatus::Stopped
            ? playable->uFirstFrame
            : std::clamp(uCurrentFrame_, playable->uFirstFrame, playable->uLastFrame - 1);
    status_ = PlayStatus::Playing;
    return {.controls = cutControlStates(status_),
            .timer = PlayTimerAction::Start,
            .redrawCutRange = true};
}

PlayEffects PlayStateMachine::OnCutPause() {
    if (status_ != PlayStatus::Playing) {
        return {};
    }
    status_ = PlayStatus::Paused;
    return {.controls = cutControlStates(status_),
            .timer = PlayTimerAction::Stop,
            .redrawCutRange = true};
}

PlayEffects PlayStateMachine::OnCutStop() {
    if (status_ == PlayStatus::Stopped) {
        return {};
    }
    status_ = PlayStatus::Stopped;
    return {.controls = cutControlStates(status_),
            .timer = PlayTimerAction::Stop,
            .redrawCutRange = true};
}

PlayEffects PlayStateMachine::TimerRefreshPlayRoutine(SelectionFrames selection,
                                                      std::uint64_t frameCount) {
    if (status_ != PlayStatus::Playing) {
        return {};
    }
    const std::optional<SelectionFrames> playable = playableSelection(selection, frameCount);
    if (!playable) {
        return {};
    }
    uCurrentFrame_ = frameAfter(uCurrentFrame_, *playable);
    return {.controls = std::nullopt,
            .timer = PlayTimerAction::Keep,
            .redrawCutRange = true,
            .redrawCutPreview = true};
}

}  // namespace trim
