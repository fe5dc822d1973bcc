#pragma once

#include <cstdint>

namespace recording {

// m_RecordStatus.
enum class RecordStatus : std::uint64_t { Stopped = 0, Recording = 1, Paused = 2 };

// Which of the Record tab's controls (each button with its menu twin) are enabled.
struct RecordControls {
    bool fullScreen = false;
    bool region = false;
    bool record = false;
    bool pause = false;
    bool stop = false;
    bool frameRate = false;
    friend bool operator==(const RecordControls&, const RecordControls&) = default;
};

// The column of the control table for a state.
RecordControls recordControlsFor(RecordStatus status);

// What the controller has to do after a command.
enum class RecordEffect {
    None,          // refused or nothing to do
    NewRecording,  // empty the output folder, zero the counters, new frame list
    Resume,        // nothing reset
    Pause,
    Stop,  // measure the rate, start the save pass
};

// Record / Pause / Stop. A command that is not offered in the current state (Pause while not
// recording, Stop while stopped) is refused, and every command is refused while a save pass runs,
// so nothing replaces the frame list under the writer.
class RecordStateMachine {
  public:
    RecordStateMachine() = default;
    // Resumes in `status` with no save pass running.
    explicit RecordStateMachine(RecordStatus status) : status_(status) {}

    RecordStatus status() const { return status_; }
    std::uint64_t m_RecordStatus() const { return static_cast<std::uint64_t>(status_); }
    bool isCapturing() const { return status_ == RecordStatus::Recording; }

    RecordEffect OnRecordRecord();
    RecordEffect OnRecordPause();
    RecordEffect OnRecordStop();

    // Stop starts a save pass; the controller ends it after the last completion step.
    bool savePassRunning() const { return savePassRunning_; }
    void finishSavePass() { savePassRunning_ = false; }
    // A save pass of frames recorded before (a recovered recording): refused unless stopped
    // with no save pass running.
    bool beginRecoveredSavePass() {
        if (savePassRunning_ || status_ != RecordStatus::Stopped) {
            return false;
        }
        savePassRunning_ = true;
        return true;
    }

    // The enabled controls; all disabled while a save pass runs.
    RecordControls controls() const;

    friend bool operator==(const RecordStateMachine&, const RecordStateMachine&) = default;

  private:
    RecordStatus status_ = RecordStatus::Stopped;
    bool savePassRunning_ = false;
};

}  // namespace recording
