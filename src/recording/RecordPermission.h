#pragma once

#include <array>

#include "recording/RecordStateMachine.h"

namespace recording {

// What decides whether Record may start (or resume) now, however it is asked for.
struct RecordConditions {
    RecordStatus status = RecordStatus::Stopped;
    bool savePassRunning = false;
    // Record hid the window and waits for the screen to show it gone.
    bool waitingForHiddenWindow = false;
    bool exportRunning = false;
    bool sourceAvailable = true;
    // A modal window (an alert, a dialog, the region overlay) waits for the user.
    bool dialogOpen = false;
    // Region mode with a region of no width or no height.
    bool emptyRegion = false;
};

enum class RecordRefusal {
    None,
    SavePassRunning,
    ExportRunning,
    AlreadyRecording,
    DialogOpen,
    SourceUnavailable,
    EmptyRegion,
};

// The one check every Record path goes through; None when Record may go ahead. A refused
// Record changes nothing, so the recording the user has stays.
RecordRefusal recordRefusal(const RecordConditions& conditions);

// The text key saying why; the source's own reason, where it gives one, says it better.
const char* recordRefusalTextKey(RecordRefusal refusal);

inline constexpr const char* kRecordRefusedSavingKey = "IDD_RECORD_REFUSED_SAVING";
inline constexpr const char* kRecordRefusedExportingKey = "IDD_RECORD_REFUSED_EXPORTING";
inline constexpr const char* kRecordRefusedRecordingKey = "IDD_RECORD_REFUSED_RECORDING";
inline constexpr const char* kRecordRefusedDialogKey = "IDD_RECORD_REFUSED_DIALOG";
inline constexpr const char* kRecordRefusedSourceKey = "IDD_RECORD_REFUSED_SOURCE";
// Pause or Stop from outside the window with no recording to pause or stop.
inline constexpr const char* kNotRecordingKey = "IDD_REMOTE_NOT_RECORDING";

inline constexpr std::array<const char*, 6> kRecordRefusalTextKeys = {
    kRecordRefusedSavingKey, kRecordRefusedExportingKey, kRecordRefusedRecordingKey,
    kRecordRefusedDialogKey, kRecordRefusedSourceKey,    kNotRecordingKey};

}  // namespace recording
