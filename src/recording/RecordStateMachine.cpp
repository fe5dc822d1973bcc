#include "recording/RecordStateMachine.h"

namespace recording {

RecordControls recordControlsFor(RecordStatus status) {
    switch (status) {
        case RecordStatus::Stopped:
            return {.fullScreen = true,
                    .region = true,
                    .record = true,
                    .pause = false,
                    .stop = false,
                    .frameRate = true};
        case RecordStatus::Recording:
            return {.fullScreen = false,
                    .region = false,
                    .record = false,
                    .pause = true,
                    .stop = true,
                    .frameRate = false};
        case RecordStatus::Paused:
            return {.fullScreen = false,
                    .region = false,
                    .record = true,
                    .pause = false,
                    .stop = true,
                    .frameRate = false};
    }
    return {};
}

RecordEffect RecordStateMachine::OnRecordRecord() {
    if (savePassRunning_ || status_ == RecordStatus::Recording) {
        return RecordEffect::None;
    }
    const bool resume = status_ == RecordStatus::Paused;
    status_ = RecordStatus::Recording;
    return resume ? RecordEffect::Resume : RecordEffect::NewRecording;
}

RecordEffect RecordStateMachine::OnRecordPause() {
    if (savePassRunning_ || status_ != RecordStatus::Recording) {
        return RecordEffect::None;
    }
    status_ = RecordStatus::Paused;
    return RecordEffect::Pause;
}

RecordEffect RecordStateMachine::OnRecordStop() {
    if (savePassRunning_ || status_ == RecordStatus::Stopped) {
        return RecordEffect::None;
    }
    status_ = RecordStatus::Stopped;
    savePassRunning_ = true;
    return RecordEffect::Stop;
}

RecordControls RecordStateMachine::controls() const {
    return savePassRunning_ ? RecordControls{} : recordControlsFor(status_);
}

}  // namespace recording
