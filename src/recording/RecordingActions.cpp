#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "app/AppDelegate.h"
#include "app/FilledInText.h"
#include "app/MainWindow.h"
#include "app/Window_Progress.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "recording/MemoryBudget.h"
#include "recording/PreviewCrop.h"
#include "recording/RateMeasurement.h"

// Record, Pause and Stop, the one-second tick, the capture step of the preview and the save pass.

namespace {

void applyRecordControls(AppDelegate& app) {
    const recording::RecordControls controls = app.recordState.controls();
    const struct {
        QPushButton* button;
        QAction* item;
        bool enabled;
    } rows[] = {
        {app.btnRecordFullScreen, app.menuitemActionRecordFullScreen, controls.fullScreen},
        {app.btnRecordRegion, app.menuitemActionRecordRegion, controls.region},
        {app.btnRecordRecord, app.menuitemActionRecordRecord, controls.record},
        {app.btnRecordPause, app.menuitemActionRecordPause, controls.pause},
        {app.btnRecordStop, app.menuitemActionRecordStop, controls.stop},
        {app.btnRecordFPS, app.menuitemActionRecordFPS, controls.frameRate},
    };
    for (const auto& row : rows) {
        row.button->setEnabled(row.enabled);
        row.item->setEnabled(row.enabled);
    }
}

std::optional<std::uint64_t> availableMemoryNow() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return recording::availableMemoryBytes(meminfo.readAll().toStdString());
}

bool writePng(const platform::Image& image, const std::string& path) {
    return framestore::saveImage(image, path, framestore::defaultPngEncoder());
}

}  // namespace

void AppDelegate::TimerDebug1SecondRoutine() {
    rateMeasurement.secondElapsed(m_RecordStatus == 1);
}

void AppDelegate::makeFinalFrame() {
    imageScreenCaptureFinal = i_Type_Screen_Capture == 1
                                  ? regionCrop.of(imgScreenCapture, rect_Screen_Region)
                                  : imgScreenCapture;
}

void AppDelegate::captureFrame() {
    makeFinalFrame();
    // An empty frame (no grab yet, or a zero-sized region) cannot become a file: not appended.
    if (m_RecordStatus != 1 || memoryBudgetReached || imageScreenCaptureFinal.isEmpty()) {
        return;
    }
    const auto frameBytes = static_cast<std::uint64_t>(imageScreenCaptureFinal.pixelWidth()) *
                            static_cast<std::uint64_t>(imageScreenCaptureFinal.pixelHeight()) * 4;
    if (recording::wouldExceedBudget(array_Images.memoryUsed(), frameBytes, memoryBudgetBytes)) {
        // Ends as Stop would, keeping every frame so far; Stop itself runs outside the drawing.
        memoryBudgetReached = true;
        qWarning("Vantelo: the recording reached its memory budget of %llu MiB; stopping it",
                 static_cast<unsigned long long>(memoryBudgetBytes / (1024 * 1024)));
        QTimer::singleShot(0, this, [this] {
            if (memoryBudgetReached) {
                OnRecordStop(this);
            }
        });
        return;
    }
    // A full-screen frame differs from the grab before it only where the screen changed; when
    // that grab is the frame appended before, only that part is packed.
    std::optional<recording::CompressedFrameList::Change> change;
    if (const std::optional<platform::RectF> changed = fullScreenChange()) {
        change = {grabBeforeLast, recording::enclosingPixels(*changed)};
    }
    array_Images.append(imageScreenCaptureFinal, change);
    rateMeasurement.frameCaptured();
}

void AppDelegate::OnRecordRecord(QObject* /*sender*/) {
    const recording::RecordEffect effect = recordState.OnRecordRecord();
    if (effect == recording::RecordEffect::None) {
        return;
    }
    if (effect == recording::RecordEffect::NewRecording) {
        RemoveAllContentInFolder(s_Output_Folder);
        rateMeasurement.startRecording();
        array_Images.clear();
        memoryBudgetReached = false;
        frameWriteFailures = 0;
        memoryBudgetBytes = recording::memoryBudgetBytes(
            settings().value(QLatin1String(recording::kMemoryBudgetKey)).toString().toStdString(),
            availableMemoryNow());
    }
    applyRecordControls(*this);
    m_RecordStatus = recordState.m_RecordStatus();
}

void AppDelegate::OnRecordPause(QObject* /*sender*/) {
    if (recordState.OnRecordPause() == recording::RecordEffect::None) {
        return;
    }
    m_RecordStatus = recordState.m_RecordStatus();
    applyRecordControls(*this);
}

void AppDelegate::OnRecordStop(QObject* /*sender*/) {
    if (recordState.OnRecordStop() != recording::RecordEffect::Stop) {
        return;
    }
    // Every Record tab control stays off until the last frame is written.
    applyRecordControls(*this);
    m_RecordStatus = recordState.m_RecordStatus();
    memoryBudgetReached = false;

    u_FPS = rateMeasurement.measuredRate(u_FPS);
    u_Record_Current_FPS = u_FPS;

    const std::size_t count = array_Images.size();
    qInfo("Vantelo: recording stopped: %zu frames, measured rate %llu fps", count,
          static_cast<unsigned long long>(u_Record_Current_FPS));
    windowProgress = std::make_unique<Window_Progress>(window);
    windowProgress->beginSheet();
    windowProgress->setMinValue(0);
    windowProgress->setMaxValue(static_cast<double>(count));
    windowProgress->setDoubleValue(0);
    if (count == 0) {
        completeSavePassStep(0, true);
        return;
    }

    frameWriter.reset();
    recording::FrameWriter::Job job;
    job.count = count;
    job.folder = s_Output_Folder.toStdString();
    job.readFrame = [this](std::size_t index) { return array_Images.frame(index); };
    job.writeFrame = writeFrame ? writeFrame : recording::FrameWriter::WriteFrame(writePng);
    job.step = [this](std::size_t index, bool written) {
        // Posted in frame order, so they run on the main thread in frame order.
        QMetaObject::invokeMethod(
            this, [this, index, written] { completeSavePassStep(index, written); },
            Qt::QueuedConnection);
    };
    frameWriter = std::make_unique<recording::FrameWriter>(std::move(job));
}

void AppDelegate::completeSavePassStep(std::uint64_t frameIndex, bool written) {
    const std::size_t count = array_Images.size();
    if (count > 0) {
        if (!written) {
            ++frameWriteFailures;
        }
        if (windowProgress) {
            windowProgress->setDoubleValue(static_cast<double>(frameIndex + 1));
        }
    }
    if (frameIndex + 1 < count) {
        return;
    }
    if (windowProgress) {
        windowProgress->endSheet();
    }
    windowProgress.reset();
    frameWriter.reset();
    recordState.finishSavePass();
    applyRecordControls(*this);
    selectTabViewItemAtIndex(1);
    // Told on the Cut tab, which already shows what could be written.
    if (frameWriteFailures > 0) {
        reportUnwrittenFrames(count);
    }
}

void AppDelegate::reportUnwrittenFrames(std::size_t count) {
    qWarning("Vantelo: %llu of %zu frames could not be written to %s",
             static_cast<unsigned long long>(frameWriteFailures), count,
             qPrintable(s_Output_Folder));
    showErrorAlert(filledInText(
        s_IDD_FRAMES_NOT_WRITTEN,
        {QString::number(frameWriteFailures), QString::number(count), s_Output_Folder}));
}
