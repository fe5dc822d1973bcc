#include "recording/RecordPermission.h"

#include "recording/RecordingTexts.h"

namespace recording {

RecordRefusal recordRefusal(const RecordConditions& conditions) {
    if (conditions.savePassRunning) {
        return RecordRefusal::SavePassRunning;
    }
    if (conditions.exportRunning) {
        return RecordRefusal::ExportRunning;
    }
    if (conditions.status == RecordStatus::Recording || conditions.waitingForHiddenWindow) {
        return RecordRefusal::AlreadyRecording;
    }
    if (conditions.dialogOpen) {
        return RecordRefusal::DialogOpen;
    }
    if (!conditions.sourceAvailable) {
        return RecordRefusal::SourceUnavailable;
    }
    // Resuming keeps the region the recording started with.
    if (conditions.status == RecordStatus::Stopped && conditions.emptyRegion) {
        return RecordRefusal::EmptyRegion;
    }
    return RecordRefusal::None;
}

const char* recordRefusalTextKey(RecordRefusal refusal) {
    switch (refusal) {
        case RecordRefusal::None:
            return nullptr;
        case RecordRefusal::SavePassRunning:
            return kRecordRefusedSavingKey;
        case RecordRefusal::ExportRunning:
            return kRecordRefusedExportingKey;
        case RecordRefusal::AlreadyRecording:
            return kRecordRefusedRecordingKey;
        case RecordRefusal::DialogOpen:
            return kRecordRefusedDialogKey;
        case RecordRefusal::SourceUnavailable:
            return kRecordRefusedSourceKey;
        case RecordRefusal::EmptyRegion:
            return kEmptyRegionKey;
    }
    return nullptr;
}

}  // namespace recording
