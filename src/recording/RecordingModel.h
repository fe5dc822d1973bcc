#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "recording/FrameChange.h"
#include "recording/RateMeasurement.h"
#include "recording/RecordStateMachine.h"
#include "recording/WindowEntries.h"

namespace journal {
class FramePayloads;
struct JournalScan;
}  // namespace journal

namespace recording {

class CompressedFrameList;
class RecordingJournal;

// The recording: its frames and their journal, the counters its rate is measured from, the
// measured rate, the record state, and what the capture tick last saw (the screen, its windows,
// the grab and the frame made of it). Signals what other parts follow: a recording replaced,
// frames recorded, the rate measured, the record state changed. Main thread only, as the frame
// list's owner.
class RecordingModel : public QObject {
    Q_OBJECT

  public:
    using Clock = std::chrono::steady_clock;

    explicit RecordingModel(QObject* parent = nullptr);
    ~RecordingModel() override;

    // The recorded frames in capture order; the position is the frame store's number.
    CompressedFrameList& array_Images() { return *array_Images_; }
    const CompressedFrameList& array_Images() const { return *array_Images_; }
    // The journal of the recording in array_Images; it reports through journalFailed.
    RecordingJournal& journal() const { return *journal_; }

    // A new recording: no frames, the counters and the recorded time start from zero.
    void startRecording(Clock::time_point now);
    // A captured frame joins the recording and is counted (CompressedFrameList::append).
    void appendFrame(const platform::Image& frame,
                     std::optional<FrameChange> change = std::nullopt);
    // The frames of a recovered journal replace the recording and count as one just stopped.
    // False, with no frames left, when the list cannot take them.
    bool restoreRecording(const journal::JournalScan& scan,
                          std::shared_ptr<const journal::FramePayloads> payloads,
                          std::optional<std::uint64_t> availableMemory);

    // The rate counters (RateMeasurement); the names are theirs.
    const RateMeasurement& rateMeasurement() const { return rate_; }
    std::uint64_t u_Record_Current_Frame() const { return rate_.u_Record_Current_Frame; }
    void set_u_Record_Current_Frame(std::uint64_t frames);
    std::uint64_t i_debug_number_of_view_refresh() const {
        return rate_.i_debug_number_of_view_refresh;
    }
    void set_i_debug_number_of_view_refresh(std::uint64_t frames) {
        rate_.i_debug_number_of_view_refresh = frames;
    }
    std::int64_t i_Actual_FPS_while_Recording() const { return rate_.i_Actual_FPS_while_Recording; }
    std::uint64_t u_number_of_seconds() const { return rate_.u_number_of_seconds; }
    // The one-second tick: credits the frames of the past second while recording.
    void secondElapsed();
    // The recorded time, pauses left out.
    void pauseRecordedTime(Clock::time_point now) { rate_.recordedTime.pause(now); }
    void resumeRecordedTime(Clock::time_point now) { rate_.recordedTime.resume(now); }
    double recordedSeconds(Clock::time_point now) const { return rate_.recordedTime.seconds(now); }
    // Stop: ends the recorded time and gives the rate the recording really had.
    std::uint64_t rateAtStop(Clock::time_point now, std::uint64_t askedRate) {
        return rate_.rateAtStop(now, askedRate);
    }

    // The rate measured for the last recording: playback's and the export's own rate.
    std::uint64_t u_Record_Current_FPS() const { return u_Record_Current_FPS_; }
    void set_u_Record_Current_FPS(std::uint64_t rate);

    // Record, Pause and Stop, and the save pass after Stop (RecordStateMachine).
    const RecordStateMachine& recordState() const { return recordState_; }
    std::uint64_t m_RecordStatus() const { return recordState_.m_RecordStatus(); }
    void set_recordState(const RecordStateMachine& state);
    RecordEffect OnRecordRecord();
    RecordEffect OnRecordPause();
    RecordEffect OnRecordStop();
    void finishSavePass();
    bool beginRecoveredSavePass();

    // The screen's frame and size as last taken, in points with a lower-left origin.
    const platform::RectF& frame_Screen() const { return frame_Screen_; }
    void set_frame_Screen(const platform::RectF& frame) { frame_Screen_ = frame; }
    platform::SizeF size_Screen() const { return size_Screen_; }
    void set_size_Screen(platform::SizeF size) { size_Screen_ = size; }

    // The last enumeration of the windows: its collector and every entry, written together,
    // and the entries left once the app's own are taken out.
    const std::vector<WindowEntry>& arrayController() const { return arrayController_; }
    const std::shared_ptr<WindowListApplierData>& windowListData() const { return windowListData_; }
    void setWindowList(std::shared_ptr<WindowListApplierData> data);
    const std::vector<WindowEntry>& arrayWindowsMinusScreenCamera() const {
        return arrayWindowsMinusScreenCamera_;
    }
    void set_arrayWindowsMinusScreenCamera(std::vector<WindowEntry> entries) {
        arrayWindowsMinusScreenCamera_ = std::move(entries);
    }

    // The last grab, and the frame made of it (cropped in region mode).
    const platform::Image& imgScreenCapture() const { return imgScreenCapture_; }
    void set_imgScreenCapture(platform::Image image) { imgScreenCapture_ = std::move(image); }
    const platform::Image& imageScreenCaptureFinal() const { return imageScreenCaptureFinal_; }
    void set_imageScreenCaptureFinal(platform::Image image) {
        imageScreenCaptureFinal_ = std::move(image);
    }

  Q_SIGNALS:
    // array_Images holds another recording now: a new one, or one recovered.
    void recordingReplaced();
    void u_Record_Current_FrameChanged(std::uint64_t u_Record_Current_Frame);
    void u_Record_Current_FPSChanged(std::uint64_t u_Record_Current_FPS);
    // The record status or whether a save pass runs.
    void recordStateChanged();
    // The journal could not be made or stopped; the recording goes on in memory.
    void journalFailed(const QString& informativeText);

  private:
    template <typename Change>
    auto changeRecordState(Change change);
    void countFrames(std::uint64_t before);

    // Declared before the journal, which appends to it and goes first.
    // Held apart so that users of the model need not see the frame list.
    std::unique_ptr<CompressedFrameList> array_Images_;
    std::unique_ptr<RecordingJournal> journal_;
    RateMeasurement rate_;
    std::uint64_t u_Record_Current_FPS_ = 0;
    RecordStateMachine recordState_;
    platform::RectF frame_Screen_;
    platform::SizeF size_Screen_;
    std::vector<WindowEntry> arrayController_;
    std::vector<WindowEntry> arrayWindowsMinusScreenCamera_;
    std::shared_ptr<WindowListApplierData> windowListData_;
    platform::Image imgScreenCapture_;
    platform::Image imageScreenCaptureFinal_;
};

}  // namespace recording
