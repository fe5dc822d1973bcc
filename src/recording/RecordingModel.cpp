#include "recording/RecordingModel.h"

#include <utility>

#include "recording/CompressedFrameList.h"
#include "recording/RecordingJournal.h"

namespace recording {

RecordingModel::RecordingModel(QObject* parent)
    : QObject(parent),
      array_Images_(std::make_unique<CompressedFrameList>()),
      journal_(std::make_unique<RecordingJournal>(
          *array_Images_, [this](const QString& text) { Q_EMIT journalFailed(text); }, this)) {}

RecordingModel::~RecordingModel() = default;

void RecordingModel::startRecording(Clock::time_point now) {
    const std::uint64_t before = rate_.u_Record_Current_Frame;
    rate_.startRecording();
    rate_.recordedTime.start(now);
    array_Images_->clear();
    Q_EMIT recordingReplaced();
    countFrames(before);
}

void RecordingModel::appendFrame(const platform::Image& frame, std::optional<FrameChange> change) {
    const std::uint64_t before = rate_.u_Record_Current_Frame;
    array_Images_->append(frame, std::move(change));
    rate_.frameCaptured();
    countFrames(before);
}

bool RecordingModel::restoreRecording(const journal::JournalScan& scan,
                                      std::shared_ptr<const journal::FramePayloads> payloads,
                                      std::optional<std::uint64_t> availableMemory) {
    array_Images_->clear();
    const bool restored = array_Images_->restore(scan, std::move(payloads), availableMemory);
    Q_EMIT recordingReplaced();
    if (restored) {
        const std::uint64_t before = rate_.u_Record_Current_Frame;
        rate_.recovered(array_Images_->size());
        countFrames(before);
    }
    return restored;
}

void RecordingModel::set_u_Record_Current_Frame(std::uint64_t frames) {
    const std::uint64_t before = rate_.u_Record_Current_Frame;
    rate_.u_Record_Current_Frame = frames;
    countFrames(before);
}

void RecordingModel::countFrames(std::uint64_t before) {
    if (rate_.u_Record_Current_Frame != before) {
        Q_EMIT u_Record_Current_FrameChanged(rate_.u_Record_Current_Frame);
    }
}

void RecordingModel::secondElapsed() {
    rate_.secondElapsed(recordState_.isCapturing());
}

void RecordingModel::set_u_Record_Current_FPS(std::uint64_t rate) {
    if (rate != u_Record_Current_FPS_) {
        u_Record_Current_FPS_ = rate;
        Q_EMIT u_Record_Current_FPSChanged(rate);
    }
}

template <typename Change>
auto RecordingModel::changeRecordState(Change change) {
    const RecordStateMachine before = recordState_;
    auto result = change(recordState_);
    if (!(recordState_ == before)) {
        Q_EMIT recordStateChanged();
    }
    return result;
}

void RecordingModel::set_recordState(const RecordStateMachine& state) {
    changeRecordState([&state](RecordStateMachine& machine) {
        machine = state;
        return true;
    });
}

RecordEffect RecordingModel::OnRecordRecord() {
    return changeRecordState([](RecordStateMachine& machine) { return machine.OnRecordRecord(); });
}

RecordEffect RecordingModel::OnRecordPause() {
    return changeRecordState([](RecordStateMachine& machine) { return machine.OnRecordPause(); });
}

RecordEffect RecordingModel::OnRecordStop() {
    return changeRecordState([](RecordStateMachine& machine) { return machine.OnRecordStop(); });
}

void RecordingModel::finishSavePass() {
    changeRecordState([](RecordStateMachine& machine) {
        machine.finishSavePass();
        return true;
    });
}

bool RecordingModel::beginRecoveredSavePass() {
    return changeRecordState(
        [](RecordStateMachine& machine) { return machine.beginRecoveredSavePass(); });
}

void RecordingModel::setWindowList(std::shared_ptr<WindowListApplierData> data) {
    windowListData_ = std::move(data);
    arrayController_ = windowListData_ ? *windowListData_->outputArray : std::vector<WindowEntry>{};
}

}  // namespace recording
