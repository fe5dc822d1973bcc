#include "recording/RecordingController.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <cmath>

#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "platform/FilledInText.h"
#include "platform/ProgressSheet.h"
#include "platform/ScreenSource.h"
#include "recording/CompressedFrameList.h"
#include "recording/FrameWriter.h"
#include "recording/MemoryBudget.h"
#include "recording/OutputSizeRule.h"
#include "recording/OwnWindowFilter.h"
#include "recording/RateMeasurement.h"
#include "recording/RecordStateMachine.h"
#include "recording/RecordingFeedback.h"
#include "recording/StartDelay.h"
#include "recording/View_Record_Preview.h"
#include "recording/WindowEntries.h"
#include "recording/WindowIdList.h"
#include "recording/Window_FPS.h"
#include "region/CaptureMode.h"

namespace recording {

namespace {

std::optional<std::uint64_t> availableMemoryNow() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return availableMemoryBytes(meminfo.readAll().toStdString());
}

bool writePng(const platform::Image& image, const std::string& path) {
    return framestore::saveImage(image, path, framestore::defaultPngEncoder());
}

}  // namespace

RecordingController::RecordingController(RecordingContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    feedback_ = std::make_unique<RecordingFeedback>(RecordingFeedback::Context{
        .label = context_.labelRecordStatus,
        .window = context_.window,
        .appName = QStringLiteral("Vantelo"),
        .figures = [this] { return feedbackFigures(); },
    });
    startDelay_ = std::make_unique<StartDelay>(context_.settings, [this] { feedback_->refresh(); });
    if (auto* menu = context_.window->findChild<QMenu*>(QStringLiteral("menuRecord"))) {
        startDelay_->addMenu(menu);
    }
}

FeedbackFigures RecordingController::feedbackFigures() const {
    const platform::RectF& region = context_.rect_Screen_Region;
    return {
        .region =
            region::isCaptureMode(context_.i_Type_Screen_Capture, region::CaptureMode::Region),
        // Region points have their origin at the screen's lower left.
        .regionX = static_cast<int>(std::lround(context_.frame_Screen.x + region.x)),
        .regionY =
            static_cast<int>(std::lround(context_.frame_Screen.height - region.y - region.height)),
        .regionWidth = static_cast<int>(std::lround(region.width)),
        .regionHeight = static_cast<int>(std::lround(region.height)),
        .fps = context_.u_FPS,
        .frames = context_.array_Images.size(),
        .countdownSeconds = startDelay_ ? startDelay_->secondsLeft() : 0,
    };
}

RecordingController::~RecordingController() = default;

void RecordingController::applyRecordControls() {
    const RecordControls controls = context_.recordState.controls();
    const struct {
        const RecordCommand& command;
        bool enabled;
    } rows[] = {
        {context_.fullScreen, controls.fullScreen},
        {context_.region, controls.region},
        {context_.record, controls.record},
        {context_.pause, controls.pause},
        {context_.stop, controls.stop},
        {context_.frameRate, controls.frameRate},
    };
    for (const auto& row : rows) {
        row.command.button->setEnabled(row.enabled);
        row.command.item->setEnabled(row.enabled);
    }
    feedback_->recordStatusShown(context_.recordState.status());
}

// The capture tick: list the windows, leave ours out, grab the rest, store it, redraw.
void RecordingController::TimerRefreshVideoRoutine() {
    updateWindowList();
    context_.arrayWindowsMinusScreenCamera = windowsMinusOwn(context_.arrayController);
    createMultiWindowShot(context_.arrayWindowsMinusScreenCamera);
    frameDue.ask();
    // A minimised window is not drawn, yet the recording goes on: capture without drawing.
    // Likewise when the screen did not change: the preview already shows this very frame.
    const platform::Image previous = context_.imageScreenCaptureFinal;
    makeFinalFrame();
    View_Record_Preview* preview = context_.viewRecordPreview;
    if (context_.window->isMinimized() || !preview->isVisible() ||
        preview->shows(context_.imageScreenCaptureFinal)) {
        frameDue.take();
        captureFrame();
        return;
    }
    // The full-screen frame differs from the last only where the screen changed: only that
    // part of the preview is drawn again.
    if (const std::optional<platform::RectF> changed = fullScreenChange()) {
        preview->updateChangedPart(previous, context_.imageScreenCaptureFinal, *changed);
        return;
    }
    preview->update();
}

void RecordingController::updateWindowList() {
    std::vector<platform::WindowInfo> windows;
    if (auto* source = context_.screenSource) {
        windows = source->windowList();
    }
    context_.windowListData = collectWindowEntries(windows);
    context_.arrayController = *context_.windowListData->outputArray;
}

void RecordingController::createMultiWindowShot(const std::vector<WindowEntry>& entries) {
    auto* source = context_.screenSource;
    if (!source || !captureUnavailableReason.isEmpty()) {
        return;
    }
    const std::vector<std::uint32_t> ids = newWindowListFromSelection(entries);
    grabBeforeLast_ = context_.imgScreenCapture;
    setOutputImage(source->composedImage({ids.begin(), ids.end()}));
    lastGrabChange_ = source->changedInLastGrab();
}

std::optional<platform::RectF> RecordingController::fullScreenChange() const {
    if (!region::isCaptureMode(context_.i_Type_Screen_Capture, region::CaptureMode::FullScreen) ||
        !context_.imageScreenCaptureFinal.sharesPixelsWith(context_.imgScreenCapture)) {
        return std::nullopt;
    }
    return lastGrabChange_;
}

void RecordingController::setOutputImage(const platform::Image& image) {
    platform::Image stored = applyOutputSizeRule(image, context_.frame_Screen.width);
    if (!stored.isEmpty()) {
        context_.imgScreenCapture = std::move(stored);
    }
}

void RecordingController::checkScreenSource() {
    auto* source = context_.screenSource;
    captureUnavailableReason =
        source ? QString::fromStdString(source->unavailableReason()) : QString();
    if (!captureUnavailableReason.isEmpty()) {
        qWarning("Vantelo: cannot capture the screen: %s", qPrintable(captureUnavailableReason));
        context_.viewRecordPreview->update();
        context_.showErrorAlert(captureUnavailableReason);
    }
}

void RecordingController::TimerDebug1SecondRoutine() {
    context_.rateMeasurement.secondElapsed(context_.recordState.isCapturing());
    feedback_->refresh();
}

void RecordingController::makeFinalFrame() {
    context_.imageScreenCaptureFinal =
        region::isCaptureMode(context_.i_Type_Screen_Capture, region::CaptureMode::Region)
            ? regionCrop_.of(context_.imgScreenCapture, context_.rect_Screen_Region)
            : context_.imgScreenCapture;
}

void RecordingController::captureFrame() {
    makeFinalFrame();
    const platform::Image& frame = context_.imageScreenCaptureFinal;
    // An empty frame (no grab yet, or a zero-sized region) cannot become a file: not appended.
    if (!context_.recordState.isCapturing() || memoryBudgetReached || frame.isEmpty()) {
        return;
    }
    const auto frameBytes = static_cast<std::uint64_t>(frame.pixelWidth()) *
                            static_cast<std::uint64_t>(frame.pixelHeight()) * 4;
    if (wouldExceedBudget(context_.array_Images.memoryUsed(), frameBytes, memoryBudgetBytes)) {
        // Ends as Stop would, keeping every frame so far; Stop itself runs outside the drawing.
        memoryBudgetReached = true;
        qWarning("Vantelo: the recording reached its memory budget of %llu MiB; stopping it",
                 static_cast<unsigned long long>(memoryBudgetBytes / (1024 * 1024)));
        QTimer::singleShot(0, this, [this] {
            if (memoryBudgetReached) {
                OnRecordStop();
            }
        });
        return;
    }
    // A full-screen frame differs from the grab before it only where the screen changed; when
    // that grab is the frame appended before, only that part is packed.
    std::optional<CompressedFrameList::Change> change;
    if (const std::optional<platform::RectF> changed = fullScreenChange()) {
        change = {grabBeforeLast_, enclosingPixels(*changed)};
    }
    context_.array_Images.append(frame, change);
    context_.rateMeasurement.frameCaptured();
}

void RecordingController::OnRecordRecord() {
    if (context_.recordState.status() == RecordStatus::Stopped &&
        !context_.recordState.savePassRunning() &&
        startDelay_->defers([this] { OnRecordRecord(); })) {
        return;
    }
    const RecordEffect effect = context_.recordState.OnRecordRecord();
    if (effect == RecordEffect::None) {
        return;
    }
    if (effect == RecordEffect::NewRecording) {
        context_.emptyFolder(context_.s_Output_Folder);
        context_.rateMeasurement.startRecording();
        context_.array_Images.clear();
        memoryBudgetReached = false;
        frameWriteFailures = 0;
        memoryBudgetBytes = recording::memoryBudgetBytes(
            context_.settings.value(QLatin1String(kMemoryBudgetKey)).toString().toStdString(),
            availableMemoryNow());
    }
    applyRecordControls();
}

void RecordingController::OnRecordPause() {
    if (context_.recordState.OnRecordPause() == RecordEffect::None) {
        return;
    }
    applyRecordControls();
}

void RecordingController::OnRecordStop() {
    if (context_.recordState.OnRecordStop() != RecordEffect::Stop) {
        return;
    }
    // Every Record tab control stays off until the last frame is written.
    applyRecordControls();
    memoryBudgetReached = false;

    context_.u_FPS = context_.rateMeasurement.measuredRate(context_.u_FPS);
    context_.u_Record_Current_FPS = context_.u_FPS;

    const std::size_t count = context_.array_Images.size();
    qInfo("Vantelo: recording stopped: %zu frames, measured rate %llu fps", count,
          static_cast<unsigned long long>(context_.u_Record_Current_FPS));
    context_.progress.begin(static_cast<double>(count));
    if (count == 0) {
        completeSavePassStep(0, true);
        return;
    }

    frameWriter.reset();
    FrameWriter::Job job;
    job.count = count;
    job.folder = context_.s_Output_Folder.toStdString();
    job.readFrame = [this](std::size_t index) { return context_.array_Images.frame(index); };
    job.writeFrame = writeFrame ? writeFrame : FrameWriter::WriteFrame(writePng);
    job.step = [this](std::size_t index, bool written) {
        // Posted in frame order, so they run on the main thread in frame order.
        QMetaObject::invokeMethod(
            this, [this, index, written] { completeSavePassStep(index, written); },
            Qt::QueuedConnection);
    };
    frameWriter = std::make_unique<FrameWriter>(std::move(job));
}

void RecordingController::completeSavePassStep(std::uint64_t frameIndex, bool written) {
    const std::size_t count = context_.array_Images.size();
    if (count > 0) {
        if (!written) {
            ++frameWriteFailures;
        }
        context_.progress.setValue(static_cast<double>(frameIndex + 1));
    }
    if (frameIndex + 1 < count) {
        return;
    }
    context_.progress.end();
    frameWriter.reset();
    context_.recordState.finishSavePass();
    applyRecordControls();
    context_.savePassFinished();
    // Told on the Cut tab, which already shows what could be written.
    if (frameWriteFailures > 0) {
        reportUnwrittenFrames(count);
    }
}

void RecordingController::reportUnwrittenFrames(std::size_t count) {
    qWarning("Vantelo: %llu of %zu frames could not be written to %s",
             static_cast<unsigned long long>(frameWriteFailures), count,
             qPrintable(context_.s_Output_Folder));
    context_.showErrorAlert(filledInText(
        context_.s_IDD_FRAMES_NOT_WRITTEN,
        {QString::number(frameWriteFailures), QString::number(count), context_.s_Output_Folder}));
}

// The frame-rate command: the dialog, then the refresh timer at the chosen rate.
void RecordingController::OnRecordFPS() {
    if (context_.recordState.status() != RecordStatus::Stopped ||
        context_.recordState.savePassRunning()) {
        return;
    }
    Window_FPS dialog(
        context_.u_FPS,
        {context_.s_IDD_FPS, context_.s_IDD_NOTE, context_.s_IDD_OK, context_.s_IDD_CANCEL},
        context_.window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    if (dialog.bOK) {
        context_.restartRefreshTimer();
        feedback_->refresh();
    }
    dialog.close();
}

}  // namespace recording
