#include "recording/RecordingController.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "framestore/FolderCreation.h"
#include "framestore/FrameFiles.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "journal/JournalFolder.h"
#include "journal/JournalReader.h"
#include "platform/ScreenSource.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "platform/qt/OwnerThread.h"
#include "platform/qt/ProgressSheet.h"
#include "platform/qt/ScreenReasonText.h"
#include "platform/wayland/StreamScale.h"
#include "recording/CompressedFrameList.h"
#include "recording/DesktopGeometry.h"
#include "recording/ExitRescue.h"
#include "recording/FrameWriter.h"
#include "recording/Log.h"
#include "recording/MemoryBudget.h"
#include "recording/OwnWindowFilter.h"
#include "recording/PointerOption.h"
#include "recording/PreviewPace.h"
#include "recording/RateMeasurement.h"
#include "recording/RecordStateMachine.h"
#include "recording/RecordingFeedback.h"
#include "recording/RecordingJournal.h"
#include "recording/RecordingModel.h"
#include "recording/RecordingTexts.h"
#include "recording/StartDelay.h"
#include "recording/WindowEntries.h"
#include "recording/WindowIdList.h"
#include "recording/ui/View_Record_Preview.h"
#include "recording/ui/Window_FPS.h"
#include "region/CaptureChoice.h"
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

// The rate a recovered recording was captured at, from its capture times as Stop measures it;
// the rate it was started at when they tell nothing.
std::uint64_t recoveredRate(const journal::JournalScan& scan, std::uint64_t fallback) {
    const double started = scan.header.framesPerSecond;
    if (started >= 1.0 && started <= 60.0) {
        fallback = static_cast<std::uint64_t>(std::lround(started));
    }
    if (scan.frames.size() < 2 || scan.frames.back().captureTimeUs <= 0) {
        return fallback;
    }
    const double seconds = static_cast<double>(scan.frames.back().captureTimeUs) / 1e6;
    const double rate = static_cast<double>(scan.frames.size() - 1) / seconds;
    return static_cast<std::uint64_t>(std::clamp(std::lround(rate), 1L, 60L));
}

bool writePng(const platform::Image& image, const std::string& path) {
    return framestore::saveImage(image, path, framestore::defaultPngEncoder());
}

// Through the folder opened at start-up, never through its path: a link put in the frame
// folder's place meanwhile receives nothing.
FrameWriter::WriteFrame writePngInto(std::shared_ptr<const framestore::FolderHandle> folder) {
    return [folder = std::move(folder)](const platform::Image& image, const std::string& path) {
        return folder &&
               framestore::saveImageIn(*folder, std::filesystem::path(path).filename().string(),
                                       image, framestore::defaultPngEncoder());
    };
}

}  // namespace

RecordingController::RecordingController(RecordingModel& model, region::CaptureChoice& choice,
                                         RecordingControls controls, RecordingServices services,
                                         QObject* parent)
    : QObject(parent),
      model_(model),
      choice_(choice),
      controls_(controls),
      services_(std::move(services)) {
    connect(&model_, &RecordingModel::journalFailed, this,
            [this](const QString& text) { services_.showErrorAlert(text); });
    feedback_ = std::make_unique<RecordingFeedback>(RecordingFeedback::Context{
        .label = controls_.labelRecordStatus,
        .window = controls_.window,
        .appName = QStringLiteral("Vantelo"),
        .figures = [this] { return feedbackFigures(); },
    });
    startDelay_ =
        std::make_unique<StartDelay>(services_.settings, [this] { feedback_->refresh(); });
    if (auto* menu = controls_.window->findChild<QMenu*>(QStringLiteral("menuRecord"))) {
        startDelay_->addMenu(menu);
    }
    addPointerOption();
}

void RecordingController::addPointerOption() {
    pointerOption_ = std::make_unique<PointerOption>(services_.settings, services_.screenSource);
    if (auto* menu = controls_.window->findChild<QMenu*>(QStringLiteral("menuRecord"))) {
        pointerOption_->addMenuItem(menu);
    }
    if (auto* row =
            controls_.window->findChild<QBoxLayout*>(QStringLiteral("layoutRecordButtons"))) {
        pointerOption_->addCheckBox(row);
    }
}

FeedbackFigures RecordingController::feedbackFigures() const {
    const platform::RectF& region = choice_.rect_Screen_Region();
    return {
        .region =
            region::isCaptureMode(choice_.i_Type_Screen_Capture(), region::CaptureMode::Region),
        // Region points have their origin at the screen's lower left.
        .regionX = static_cast<int>(std::lround(model_.frame_Screen().x + region.x)),
        .regionY =
            static_cast<int>(std::lround(model_.frame_Screen().height - region.y - region.height)),
        .regionWidth = static_cast<int>(std::lround(region.width)),
        .regionHeight = static_cast<int>(std::lround(region.height)),
        .fps = choice_.u_FPS(),
        .frames = model_.array_Images().size(),
        .countdownSeconds = startDelay_ ? startDelay_->secondsLeft() : 0,
    };
}

const platform::Image& RecordingController::imageScreenCaptureFinal() const {
    return model_.imageScreenCaptureFinal();
}

RecordingController::~RecordingController() {
    disarmExitRescue();
}

// The X server's connection broke: Qt ends the process, so the frames in memory are written
// now, into a folder of their own that no start-up empties.
void RecordingController::keepFramesAtExit() {
    const std::size_t count = model_.array_Images().size();
    if (count == 0) {
        return;
    }
    frameWriter.reset();
    const std::string folder = keptRecordingFolder(
        services_.s_Output_Folder().toStdString(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString());
    if (!framestore::ensureFolderExists(folder)) {
        return;
    }
    std::uint64_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (writePng(model_.array_Images().frame(index),
                     framestore::frameFilePath(folder, index))) {
            ++kept;
        }
    }
    markKeptRecording(folder, kept);
    std::fprintf(stderr, "Vantelo: %llu frames kept in %s\n", static_cast<unsigned long long>(kept),
                 folder.c_str());
}

void RecordingController::tellKeptRecordings() {
    for (const KeptRecording& kept :
         keptRecordingsToTell(services_.s_Output_Folder().toStdString())) {
        services_.showErrorAlert(filledInText(
            qtTrId(kRecordingKeptKey),
            {platform::localNumber(kept.frames), QString::fromStdString(kept.folder)}));
        forgetKeptRecording(kept.folder);
    }
}

// A share the desktop refused, ended or has not granted yet gives nothing to record.
bool RecordingController::sourceAllowsRecording() const {
    const platform::ScreenSource* source = services_.screenSource;
    return !source || !source->availabilityCanChange() ||
           source->availability() == platform::SourceAvailability::Available;
}

bool RecordingController::recordOffered() const {
    return model_.recordState().controls().record && sourceAllowsRecording();
}

void RecordingController::applyRecordControls() {
    RecordControls controls = model_.recordState().controls();
    controls.record = controls.record && sourceAllowsRecording();
    const struct {
        const RecordCommand& command;
        bool enabled;
    } rows[] = {
        {controls_.fullScreen, controls.fullScreen},
        {controls_.region, controls.region},
        {controls_.record, controls.record},
        {controls_.pause, controls.pause},
        {controls_.stop, controls.stop},
        {controls_.frameRate, controls.frameRate},
    };
    for (const auto& row : rows) {
        row.command.button->setEnabled(row.enabled);
        row.command.item->setEnabled(row.enabled);
    }
    feedback_->recordStatusShown(model_.recordState().status());
}

// The capture tick: list the windows, leave ours out, grab the rest, store it, redraw.
void RecordingController::TimerRefreshVideoRoutine() {
    platform::assertOwnerThread(this);
    updateWindowList();
    model_.set_arrayWindowsMinusScreenCamera(windowsMinusOwn(model_.arrayController()));
    createMultiWindowShot(model_.arrayWindowsMinusScreenCamera());
    // Every tick gives its frame here, whether or not a drawing follows: a window manager may
    // unmap the window (another desktop) with no sign Qt reports, and then no paint comes.
    const platform::Image previous = model_.imageScreenCaptureFinal();
    frameDue.ask();
    if (frameDue.take() && captureUnavailableReason.isEmpty()) {
        captureFrame();
    } else {
        makeFinalFrame();
    }
    // A minimised or hidden window is not drawn, nor a preview that shows this very frame.
    View_Record_Preview* preview = controls_.viewRecordPreview;
    if (controls_.window->isMinimized() || !preview->isVisible() ||
        preview->shows(model_.imageScreenCaptureFinal())) {
        return;
    }
    const std::optional<platform::RectF> changed = fullScreenChange();
    if (previewDeferred(changed)) {
        return;  // the next drawing shows this frame's change too
    }
    // The full-screen frame differs from the last only where the screen changed: only that
    // part of the preview is drawn again.
    if (changed) {
        preview->updateChangedPart(previous, model_.imageScreenCaptureFinal(), *changed);
        return;
    }
    preview->update();
}

bool RecordingController::previewDeferred(const std::optional<platform::RectF>& changed) {
    const platform::Image& frame = model_.imageScreenCaptureFinal();
    const double frameArea = double(frame.pixelWidth()) * double(frame.pixelHeight());
    // Without a changed part (region mode, a new size) the whole view is drawn: a large change.
    const double fraction =
        changed && frameArea > 0.0 ? changed->width * changed->height / frameArea : 1.0;
    const auto now = previewClock();
    if (previewDrawingDeferred(model_.recordState().isCapturing(), fraction,
                               now - lastLargePreviewDrawing_)) {
        return true;
    }
    if (fraction >= kPreviewLargeChangeFraction) {
        lastLargePreviewDrawing_ = now;
    }
    return false;
}

void RecordingController::updateWindowList() {
    std::vector<platform::WindowInfo> windows;
    if (auto* source = services_.screenSource) {
        windows = source->windowList();
    }
    model_.setWindowList(collectWindowEntries(windows));
}

void RecordingController::createMultiWindowShot(const std::vector<WindowEntry>& entries) {
    auto* source = services_.screenSource;
    if (!source || !captureUnavailableReason.isEmpty()) {
        return;
    }
    const std::vector<std::uint32_t> ids = newWindowListFromSelection(entries);
    grabBeforeLast_ = model_.imgScreenCapture();
    setOutputImage(source->composedImage({ids.begin(), ids.end()}));
    lastGrabChange_ = source->changedInLastGrab();
}

std::optional<platform::RectF> RecordingController::fullScreenChange() const {
    if (!region::isCaptureMode(choice_.i_Type_Screen_Capture(), region::CaptureMode::FullScreen) ||
        !model_.imageScreenCaptureFinal().sharesPixelsWith(model_.imgScreenCapture())) {
        return std::nullopt;
    }
    return lastGrabChange_;
}

void RecordingController::setOutputImage(const platform::Image& image) {
    // The density comes from the screen: two monitors side by side are wide, not dense.
    double density = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize desktop = screen->virtualGeometry().size();
        density = grabPixelDensity(
            {static_cast<double>(desktop.width()), static_cast<double>(desktop.height())},
            image.pixelWidth(), image.pixelHeight(), screen->devicePixelRatio());
    }
    platform::Image stored = applyGrabDensity(image, density);
    if (!stored.isEmpty()) {
        model_.set_imgScreenCapture(std::move(stored));
    }
}

void RecordingController::checkScreenSource() {
    auto* source = services_.screenSource;
    captureUnavailableReason = source ? screenReasonText(source->unavailableReason()) : QString();
    controls_.viewRecordPreview->update();
    if (captureUnavailableReason.isEmpty()) {
        return;
    }
    qCWarning(lcRecording, "cannot capture the screen: %s", qPrintable(captureUnavailableReason));
    // A share that can still be granted is explained in the preview, beside its ask-again.
    if (!source->availabilityCanChange()) {
        services_.showErrorAlert(captureUnavailableReason);
    }
}

void RecordingController::TimerDebug1SecondRoutine() {
    platform::assertOwnerThread(this);
    model_.secondElapsed();
    feedback_->refresh();
    if (model_.recordState().isCapturing() &&
        model_.journal().belowFreeSpace(freeSpaceMarginBytes(
            services_.settings.value(QLatin1String(kFreeSpaceMarginKey)).toString()))) {
        endOnLowDiskSpace();
    }
}

void RecordingController::makeFinalFrame() {
    model_.set_imageScreenCaptureFinal(
        region::isCaptureMode(choice_.i_Type_Screen_Capture(), region::CaptureMode::Region)
            ? regionCrop_.of(model_.imgScreenCapture(), regionInGrabPixels(regionInGrab()))
            : model_.imgScreenCapture());
}

// The overlay lies on the main window's monitor, which need not be at the desktop's origin.
platform::RectF RecordingController::regionInGrab() const {
    const QScreen* screen = controls_.window ? controls_.window->screen() : nullptr;
    if (!screen || screen->geometry() == screen->virtualGeometry()) {
        return choice_.rect_Screen_Region();
    }
    const QRect monitor = screen->geometry();
    const QRect desktop = screen->virtualGeometry();
    const platform::SizeF grab = model_.imgScreenCapture().size();
    return regionInDesktopImage(
        choice_.rect_Screen_Region(),
        {static_cast<double>(monitor.x()), static_cast<double>(monitor.y()),
         static_cast<double>(monitor.width()), static_cast<double>(monitor.height())},
        {static_cast<double>(desktop.x()), static_cast<double>(desktop.y()),
         grab.width > 0.0 ? grab.width : desktop.width(),
         grab.height > 0.0 ? grab.height : desktop.height()});
}

// The region is chosen in the desktop's points; a grab kept at a stream's pixel size (a
// fractional scale) is cut where those points fall in its pixels.
platform::RectF RecordingController::regionInGrabPixels(const platform::RectF& region) const {
    const platform::Image& grab = model_.imgScreenCapture();
    const platform::ScreenSource* source = services_.screenSource;
    if (!source || grab.isEmpty()) {
        return region;
    }
    const platform::SizeF pixels = source->screenSize();
    const platform::SizeF points = source->screenSizeInPoints();
    const platform::SizeF grabSize{static_cast<double>(grab.pixelWidth()),
                                   static_cast<double>(grab.pixelHeight())};
    // A grab already sized in the desktop's points is cut in points.
    if (points.width <= 0 || points.height <= 0 || points == pixels || grabSize != pixels ||
        grab.size() == points) {
        return region;
    }
    return platform::pointsToStreamPixels(region, points, grabSize);
}

void RecordingController::captureFrame() {
    makeFinalFrame();
    if (!model_.recordState().isCapturing()) {
        return;
    }
    // A screen whose resolution changed still gives frames of the recording's one size.
    const platform::Image frame = frameSize_.keep(model_.imageScreenCaptureFinal());
    // An empty frame (no grab yet, or a zero-sized region) cannot become a file: not appended.
    if (memoryBudgetReached || frame.isEmpty()) {
        return;
    }
    const auto frameBytes = static_cast<std::uint64_t>(frame.pixelWidth()) *
                            static_cast<std::uint64_t>(frame.pixelHeight()) * 4;
    if (wouldExceedBudget(model_.array_Images().memoryUsed(), frameBytes, memoryBudgetBytes)) {
        // Ends as Stop would, keeping every frame so far; Stop itself runs outside the drawing.
        memoryBudgetReached = true;
        memoryBudgetStop_ = true;
        qCWarning(lcRecording, "the recording reached its memory budget of %llu MiB; stopping it",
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
    if (const std::optional<platform::RectF> changed = fullScreenChange();
        changed && !frameSize_.lastWasFitted()) {
        change = {grabBeforeLast_, enclosingPixels(*changed)};
    }
    model_.appendFrame(frame, std::move(change));
}

void RecordingController::OnRecordRecord() {
    platform::assertOwnerThread(this);
    // The end of the countdown is a Record of its own, checked as any other.
    if (model_.recordState().status() == RecordStatus::Stopped &&
        !model_.recordState().savePassRunning() && startDelay_->defers([this] {
            if (services_.startDelayEnded) {
                services_.startDelayEnded();
            } else {
                OnRecordRecord();
            }
        })) {
        return;
    }
    const RecordEffect effect = model_.OnRecordRecord();
    if (effect == RecordEffect::None) {
        return;
    }
    if (effect == RecordEffect::NewRecording) {
        services_.emptyFolder(services_.s_Output_Folder());
        frameSize_.reset();
        armExitRescue([this] { keepFramesAtExit(); });
        model_.startRecording(now());
        memoryBudgetReached = false;
        memoryBudgetStop_ = false;
        frameWriteFailures = 0;
        memoryBudgetBytes = recording::memoryBudgetBytes(
            services_.settings.value(QLatin1String(kMemoryBudgetKey)).toString().toStdString(),
            availableMemoryNow());
        // Last: a journal that cannot be made says so in an alert, whose event loop already
        // captures frames under the budget.
        startJournal();
    } else if (effect == RecordEffect::Resume) {
        model_.resumeRecordedTime(now());
    }
    applyRecordControls();
}

void RecordingController::OnRecordPause() {
    platform::assertOwnerThread(this);
    if (model_.OnRecordPause() == RecordEffect::None) {
        return;
    }
    model_.pauseRecordedTime(now());
    applyRecordControls();
}

void RecordingController::OnRecordStop() {
    platform::assertOwnerThread(this);
    if (model_.OnRecordStop() != RecordEffect::Stop) {
        return;
    }
    // Every Record tab control stays off until the last frame is written.
    applyRecordControls();
    memoryBudgetReached = false;

    const double recordedSeconds = model_.recordedSeconds(now());
    choice_.set_u_FPS(model_.rateAtStop(now(), choice_.u_FPS()));
    model_.set_u_Record_Current_FPS(choice_.u_FPS());
    const std::size_t count = model_.array_Images().size();
    qCInfo(lcRecording,
           "recording stopped: %zu frames, measured rate %llu fps, recorded for %.3f s", count,
           static_cast<unsigned long long>(model_.u_Record_Current_FPS()), recordedSeconds);
    std::vector<std::size_t> frames(count);
    for (std::size_t index = 0; index < count; ++index) {
        frames[index] = index;
    }
    startSavePass(std::move(frames));
}

// Writes these frames of the list, in order, with the progress sheet up.
void RecordingController::startSavePass(std::vector<std::size_t> frames) {
    savePassSize_ = frames.size();
    savePassDone_ = 0;
    unwrittenFrames_.clear();
    frameWriteFailures = 0;
    services_.progress.begin(static_cast<double>(savePassSize_));
    if (frames.empty()) {
        completeSavePassStep(0, true);
        return;
    }
    frameWriter.reset();
    {
        // Left by a pass that was cut short; its threads have ended.
        std::lock_guard lock(unreadableMutex_);
        unreadableFrames_.clear();
    }
    FrameWriter::Job job;
    job.folder = services_.s_Output_Folder().toStdString();
    job.onlyFrames = std::move(frames);
    job.readFrame = [this](std::size_t index) { return model_.array_Images().frame(index); };
    job.writeFrame = writeFrame ? writeFrame : writePngInto(services_.outputFolder());
    job.step = [this](std::size_t index, bool written) {
        // Posted in frame order, so they run on the main thread in frame order.
        QMetaObject::invokeMethod(
            this, [this, index, written] { completeSavePassStep(index, written); },
            Qt::QueuedConnection);
    };
    // A frame that cannot be read is told apart from one the disk did not take.
    job.readFrame = [this, read = std::move(job.readFrame)](std::size_t index) {
        platform::Image image = read(index);
        if (image.isEmpty()) {
            markUnreadable(index);
        }
        return image;
    };
    frameWriter = std::make_unique<FrameWriter>(std::move(job));
}

void RecordingController::completeSavePassStep(std::uint64_t frameIndex, bool written) {
    platform::assertOwnerThread(this);
    if (savePassSize_ > 0) {
        // A frame that cannot be read is lost however often it is written again.
        if (!written && takeUnreadable(static_cast<std::size_t>(frameIndex))) {
            ++damagedFrames_;
        } else if (!written) {
            ++frameWriteFailures;
            unwrittenFrames_.push_back(static_cast<std::size_t>(frameIndex));
        }
        ++savePassDone_;
        services_.progress.setValue(static_cast<double>(savePassDone_));
    }
    if (savePassDone_ < savePassSize_) {
        return;
    }
    services_.progress.end();
    frameWriter.reset();
    model_.array_Images().releaseDecodeCache();
    // The frames are still in memory: once the user has made room, they can be written again.
    if (!unwrittenFrames_.empty() && offerToWriteAgain()) {
        startSavePass(std::move(unwrittenFrames_));
        return;
    }
    model_.finishSavePass();
    qCInfo(lcRecording, "frames written: %zu of %zu", savePassSize_ - unwrittenFrames_.size(),
           savePassSize_);
    applyRecordControls();
    services_.savePassFinished();
    if (damagedFrames_ > 0) {
        reportDamagedFrames();
    }
    if (memoryBudgetStop_) {
        memoryBudgetStop_ = false;
        reportMemoryBudgetStop();
    }
}

void RecordingController::markUnreadable(std::size_t frameIndex) {
    std::lock_guard lock(unreadableMutex_);
    unreadableFrames_.push_back(frameIndex);
}

bool RecordingController::takeUnreadable(std::size_t frameIndex) {
    std::lock_guard lock(unreadableMutex_);
    const auto found = std::find(unreadableFrames_.begin(), unreadableFrames_.end(), frameIndex);
    if (found == unreadableFrames_.end()) {
        return false;
    }
    unreadableFrames_.erase(found);
    return true;
}

// Not a disk fault: the frames' own bytes (a damaged journal) cannot be decoded.
void RecordingController::reportDamagedFrames() {
    qCWarning(lcRecording, "%llu of %zu frames are damaged and cannot be read",
              static_cast<unsigned long long>(damagedFrames_), model_.array_Images().size());
    services_.showErrorAlert(filledInText(
        qtTrId(kFramesDamagedKey),
        {platform::localNumber(damagedFrames_), platform::localNumber(model_.array_Images().size()),
         services_.s_Output_Folder()}));
    damagedFrames_ = 0;
}

bool RecordingController::offerToWriteAgain() {
    const std::size_t count = model_.array_Images().size();
    qCWarning(lcRecording, "%llu of %zu frames could not be written to %s",
              static_cast<unsigned long long>(frameWriteFailures), count,
              qPrintable(services_.s_Output_Folder()));
    const QString text = filledInText(texts.s_IDD_FRAMES_NOT_WRITTEN,
                                      {platform::localNumber(frameWriteFailures),
                                       platform::localNumber(count), services_.s_Output_Folder()});
    return services_.askErrorQuestion(text, qtTrId(kTryAgainKey), qtTrId("IDD_CLOSE"));
}

void RecordingController::reportMemoryBudgetStop() {
    services_.showErrorAlert(filledInText(qtTrId(kMemoryBudgetReachedKey),
                                          {platform::localNumber(memoryBudgetBytes / (1024 * 1024)),
                                           platform::localNumber(model_.array_Images().size())}));
}

// The frame-rate command: the dialog, then the refresh timer at the chosen rate.
void RecordingController::OnRecordFPS() {
    platform::assertOwnerThread(this);
    if (model_.recordState().status() != RecordStatus::Stopped ||
        model_.recordState().savePassRunning()) {
        return;
    }
    std::uint64_t rate = choice_.u_FPS();
    Window_FPS dialog(rate, {texts.s_IDD_FPS, texts.s_IDD_NOTE, texts.s_IDD_OK, texts.s_IDD_CANCEL},
                      controls_.window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    if (dialog.bOK) {
        choice_.set_u_FPS(rate);
        services_.restartRefreshTimer();
        feedback_->refresh();
    }
    dialog.close();
}

void RecordingController::startJournal() {
    const platform::Image& last = model_.imageScreenCaptureFinal();
    const journal::JournalHeader header{
        .startTimeUs = QDateTime::currentMSecsSinceEpoch() * 1000,
        .width = last.pixelWidth(),
        .height = last.pixelHeight(),
        .framesPerSecond = static_cast<double>(choice_.u_FPS()),
        .payloadFormat = CompressedFrameList::kPayloadFormat,
    };
    model_.journal().start(header, journalFolder);
}

void RecordingController::endOnLowDiskSpace() {
    const std::uint64_t margin = freeSpaceMarginBytes(
        services_.settings.value(QLatin1String(kFreeSpaceMarginKey)).toString());
    qCWarning(lcRecording, "less than %llu MiB free on the journal's disk; stopping the recording",
              static_cast<unsigned long long>(margin / (1024 * 1024)));
    OnRecordStop();
    services_.showErrorAlert(filledInText(qtTrId("IDD_DISK_SPACE_LOW"),
                                          {platform::localNumber(margin / (1024 * 1024))}));
}

bool RecordingController::recoverRecording(const std::shared_ptr<journal::JournalReader>& reader,
                                           const std::filesystem::path& path) {
    platform::assertOwnerThread(this);
    if (!reader || !model_.beginRecoveredSavePass()) {
        return false;
    }
    const journal::JournalScan& scan = reader->scan();
    // The Cut tab, playback and the exports count the recording's frames in the model.
    if (!model_.restoreRecording(scan, reader, availableMemoryNow())) {
        model_.finishSavePass();
        return false;
    }
    model_.journal().adoptRecovered(path, scan.validBytes, scan.header.version);
    choice_.set_u_FPS(recoveredRate(scan, choice_.u_FPS()));
    model_.set_u_Record_Current_FPS(choice_.u_FPS());
    // Until now the frame folder held what the last run wrote, in case the journal failed.
    services_.emptyFolder(services_.s_Output_Folder());
    qCInfo(lcRecording, "recovering %zu frames from %s", model_.array_Images().size(),
           path.c_str());
    applyRecordControls();
    std::vector<std::size_t> frames(model_.array_Images().size());
    for (std::size_t index = 0; index < frames.size(); ++index) {
        frames[index] = index;
    }
    startSavePass(std::move(frames));
    return true;
}

void RecordingController::removeJournal() {
    model_.journal().remove();
}

void RecordingController::journalEdits(journal::EditListRecord edits) {
    model_.journal().appendEdits(std::move(edits));
}

}  // namespace recording
