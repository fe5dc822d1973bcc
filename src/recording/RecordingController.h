#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "recording/FrameDue.h"
#include "recording/FrameSizeFit.h"
#include "recording/PreviewCrop.h"

class QAction;
class QLabel;
class QPushButton;
class QSettings;
class QWidget;
class View_Record_Preview;

namespace framestore {
class FolderHandle;
}  // namespace framestore

namespace journal {
class JournalReader;
struct EditListRecord;
}  // namespace journal

namespace platform {
class ProgressSheet;
class ScreenSource;
}  // namespace platform

namespace region {
class CaptureChoice;
}

namespace recording {

class FrameWriter;
class RecordingFeedback;
class RecordingModel;
class StartDelay;
class PointerOption;
struct FeedbackFigures;
struct WindowEntry;

// A Record tab command: its button and its menu twin, enabled together.
struct RecordCommand {
    QPushButton* button = nullptr;
    QAction* item = nullptr;
};

// The Record tab's controls the recording workflow enables and draws in.
struct RecordingControls {
    RecordCommand fullScreen, region, record, pause, stop, frameRate;
    View_Record_Preview* viewRecordPreview = nullptr;
    QWidget* window = nullptr;
    // Under the preview: the capture mode and rate, or the recording's time and frames.
    QLabel* labelRecordStatus = nullptr;
};

// The interface texts the recording workflow shows.
struct RecordingInterfaceTexts {
    QString s_IDD_FRAMES_NOT_WRITTEN;
    QString s_IDD_FPS;
    QString s_IDD_NOTE;
    QString s_IDD_OK;
    QString s_IDD_CANCEL;
};

// What the recording workflow calls on.
struct RecordingServices {
    platform::ScreenSource* screenSource = nullptr;
    QSettings& settings;
    platform::ProgressSheet& progress;
    // The frame folder's path, and the folder held open since start-up: frames are written
    // through it.
    std::function<QString()> s_Output_Folder;
    std::function<std::shared_ptr<const framestore::FolderHandle>()> outputFolder;
    std::function<void(const QString& informativeText)> showErrorAlert;
    // An error alert with two buttons; true when `accept` is pressed.
    std::function<bool(const QString& informativeText, const QString& accept,
                       const QString& reject)>
        askErrorQuestion;
    std::function<void(const QString& folder)> emptyFolder;
    // The capture rate changed: the refresh timer runs again at it.
    std::function<void()> restartRefreshTimer;
    // The save pass wrote its last frame: the workflow moves on to the Cut tab.
    std::function<void()> savePassFinished;
    // A start delay ran out: Record goes ahead as from anywhere else (unset: it just records).
    std::function<void()> startDelayEnded;
};

// The recording workflow: the capture tick, the live preview's capture step, Record, Pause and
// Stop, the one-second tick, the frame-rate command and the save pass. Main thread only; the
// frame writer's steps come back to it as queued calls, in frame order.
class RecordingController : public QObject {
    Q_OBJECT

  public:
    RecordingController(RecordingModel& model, region::CaptureChoice& choice,
                        RecordingControls controls, RecordingServices services,
                        QObject* parent = nullptr);
    ~RecordingController() override;

    void TimerRefreshVideoRoutine();
    void TimerDebug1SecondRoutine();
    void OnRecordRecord();
    void OnRecordPause();
    void OnRecordStop();
    void OnRecordFPS();
    // Enables the Record tab's commands as the record state allows.
    void applyRecordControls();

    void updateWindowList();
    void createMultiWindowShot(const std::vector<WindowEntry>& entries);
    void setOutputImage(const platform::Image& image);
    // Reads why the screen cannot be captured, if it cannot; says it once where that cannot
    // change (a share the desktop may still grant is explained in the preview only).
    void checkScreenSource();
    // The capture step: makes the frame and appends it while recording.
    void captureFrame();
    // The frame from the last grab, cropped in region mode.
    void makeFinalFrame();
    // In full-screen mode, where the frame differs from the grab before it; else nothing.
    std::optional<platform::RectF> fullScreenChange() const;
    void completeSavePassStep(std::uint64_t frameIndex, bool written);
    // A recording recovered from its journal: its frames go to the frame store as after Stop.
    // False when the frame list cannot take them or a save pass is running.
    bool recoverRecording(const std::shared_ptr<journal::JournalReader>& reader,
                          const std::filesystem::path& path);
    // The app ends normally: the journal of the last recording goes.
    void removeJournal();
    // The recording's edit list changed: its journal keeps it.
    void journalEdits(journal::EditListRecord edits);
    // Start-up: tells of recordings whose frames were kept when the display's connection broke.
    void tellKeptRecordings();

    // The recording model's, for the preview.
    const platform::Image& imageScreenCaptureFinal() const;
    // Filled in once the interface texts are looked up.
    RecordingInterfaceTexts texts;

    // Set and taken by the capture tick: every tick due while recording gives a frame.
    FrameDue frameDue;
    // Why capture does not work, shown in the preview; empty while it works.
    QString captureUnavailableReason;
    std::uint64_t memoryBudgetBytes = 0;
    bool memoryBudgetReached = false;
    std::uint64_t frameWriteFailures = 0;
    // The clock of the recorded time, from which Stop measures the rate; tests replace it.
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
    // The clock that paces the preview's drawing while recording; tests replace it.
    std::function<std::chrono::steady_clock::time_point()> previewClock = [] {
        return std::chrono::steady_clock::now();
    };
    // The writing step of the save pass; tests replace it. By default the frame goes into the
    // frame folder's handle, under the file name of `path`.
    std::function<bool(const platform::Image& image, const std::string& path)> writeFrame;
    // Where recordings are journaled; empty: not at all.
    std::filesystem::path journalFolder;
    // Runs from Stop to the last save step; it reads array_Images, whose model outlives this.
    std::unique_ptr<FrameWriter> frameWriter;

    // Whether Record is offered now: the record state allows it and the source gives pictures.
    bool recordOffered() const;
    // False while a share the desktop may grant is refused, ended or not granted yet.
    bool sourceAllowsRecording() const;

  private:
    void startJournal();
    void endOnLowDiskSpace();
    platform::RectF regionInGrab() const;
    void startSavePass(std::vector<std::size_t> frames);
    // After a save pass that could not write every frame: says how many and where, and offers
    // to write them again. True when the user takes it.
    bool offerToWriteAgain();
    void reportMemoryBudgetStop();
    void reportDamagedFrames();
    // Frames of the save pass that could not be read, noted on the writer's threads and taken
    // when their step comes back.
    void markUnreadable(std::size_t frameIndex);
    bool takeUnreadable(std::size_t frameIndex);
    void keepFramesAtExit();
    platform::RectF regionInGrabPixels(const platform::RectF& region) const;
    FeedbackFigures feedbackFigures() const;

    RecordingModel& model_;
    region::CaptureChoice& choice_;
    RecordingControls controls_;
    RecordingServices services_;
    RegionCrop regionCrop_;
    RecordingFrameSize frameSize_;
    std::size_t savePassSize_ = 0;
    std::size_t savePassDone_ = 0;
    std::vector<std::size_t> unwrittenFrames_;
    std::mutex unreadableMutex_;
    std::vector<std::size_t> unreadableFrames_;
    std::uint64_t damagedFrames_ = 0;  // of this save, retries included; said at its end
    // The memory budget ended the recording: said once its save pass is over.
    bool memoryBudgetStop_ = false;
    // For packing only what changed: the grab before the last one, and where the last one
    // differs from it.
    platform::Image grabBeforeLast_;
    std::optional<platform::RectF> lastGrabChange_;
    // When the preview was last asked to draw a large change.
    std::chrono::steady_clock::time_point lastLargePreviewDrawing_;
    bool previewDeferred(const std::optional<platform::RectF>& changed);
    std::unique_ptr<RecordingFeedback> feedback_;
    std::unique_ptr<StartDelay> startDelay_;
    std::unique_ptr<PointerOption> pointerOption_;
    void addPointerOption();

  public:
    StartDelay& startDelay() const { return *startDelay_; }
};

}  // namespace recording
