#include "recording/ScreenShareFlow.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/ScreenSource.h"
#include "platform/ScreenSourceSignals.h"
#include "platform/qt/FilledInText.h"
#include "recording/Log.h"
#include "recording/RecordStateMachine.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"

namespace recording {

namespace {

constexpr int kHiddenCheckMs = 20;
// The compositor may have sent one more picture with the window before it took the window
// away: the recording starts at the second new picture, or at the first once this long passed.
constexpr int kFirstPictureEnoughAfterChecks = 15;
// A screen that does not change sends nothing new: start anyway after this many checks.
constexpr int kMostChecks = 75;

}  // namespace

ScreenShareFlow::ScreenShareFlow(ScreenShareContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {}

ScreenShareFlow::~ScreenShareFlow() {
    if (context_.screenSource) {
        context_.screenSource->setListener(nullptr);
    }
}

void ScreenShareFlow::start() {
    platform::ScreenSource* source = context_.screenSource;
    if (source && source->availabilityCanChange()) {
        signals_ = new platform::ScreenSourceSignals(this);
        connect(signals_, &platform::ScreenSourceSignals::becameAvailable, this,
                &ScreenShareFlow::sourceBecameAvailable);
        connect(signals_, &platform::ScreenSourceSignals::stopped, this,
                &ScreenShareFlow::sourceStopped);
        source->setListener(signals_);

        askAgainButton_ = new QPushButton(qtTrId("IDD_SHARE_ASK_AGAIN"), context_.preview);
        askAgainButton_->setObjectName(QStringLiteral("btnShareAskAgain"));
        askAgainButton_->hide();
        connect(askAgainButton_, &QPushButton::clicked, this, &ScreenShareFlow::askAgain);
        context_.preview->installEventFilter(this);
    }
    if (context_.window) {
        context_.window->installEventFilter(this);
    }
    // Read after the listener is set: a failure in the source's constructor is not heard.
    context_.recording.checkScreenSource();
    context_.recording.applyRecordControls();
    refreshAskAgain();
}

bool ScreenShareFlow::hidesWindowToRecord() const {
    const platform::ScreenSource* source = context_.screenSource;
    return source && !source->canLeaveOwnWindowsOut() && context_.window &&
           context_.window->isVisible();
}

void ScreenShareFlow::record() {
    if (waitingForHiddenWindow() || !context_.recording.recordOffered()) {
        return;
    }
    if (hidesWindowToRecord()) {
        hideWindowThenRecord();
        return;
    }
    context_.recording.OnRecordRecord();
}

void ScreenShareFlow::hideWindowThenRecord() {
    pictureAtHide_ = context_.recordingModel.imgScreenCapture();
    waitedChecks_ = 0;
    newPictures_ = 0;
    hiddenForRecording_ = true;
    context_.window->hide();
    waitTimer_ = new QTimer(this);
    waitTimer_->setInterval(kHiddenCheckMs);
    connect(waitTimer_, &QTimer::timeout, this, &ScreenShareFlow::checkHiddenWindow);
    waitTimer_->start();
}

// Counts the new pictures grabbed since the window was hidden; each one replaces the held one.
void ScreenShareFlow::checkHiddenWindow() {
    ++waitedChecks_;
    const platform::Image& now = context_.recordingModel.imgScreenCapture();
    if (!now.isEmpty() && !now.sharesPixelsWith(pictureAtHide_)) {
        ++newPictures_;
        pictureAtHide_ = now;
    }
    const bool screenShowsItGone =
        newPictures_ >= 2 || (newPictures_ >= 1 && waitedChecks_ >= kFirstPictureEnoughAfterChecks);
    if (!screenShowsItGone && waitedChecks_ < kMostChecks) {
        return;
    }
    endWaiting();
    qCInfo(lcRecording, "the window is hidden; recording starts");
    context_.recording.OnRecordRecord();
}

void ScreenShareFlow::endWaiting() {
    if (waitTimer_) {
        waitTimer_->stop();
        waitTimer_->deleteLater();
        waitTimer_ = nullptr;
    }
    pictureAtHide_ = {};
}

void ScreenShareFlow::pause() {
    if (waitingForHiddenWindow()) {
        endWaiting();
        bringWindowBack();
        return;
    }
    context_.recording.OnRecordPause();
}

void ScreenShareFlow::stop() {
    const bool wasWaiting = waitingForHiddenWindow();
    endWaiting();
    context_.recording.OnRecordStop();
    if (hiddenForRecording_ || wasWaiting) {
        bringWindowBack();
    }
}

void ScreenShareFlow::recordingSaved() {
    if (hiddenForRecording_) {
        bringWindowBack();
    }
}

void ScreenShareFlow::showWindow() {
    bringWindowBack();
}

// Pauses before the window is shown, so no frame appended after this shows it.
void ScreenShareFlow::bringWindowBack() {
    if (hiddenForRecording_) {
        endWaiting();
        if (context_.recordingModel.recordState().isCapturing()) {
            context_.recording.OnRecordPause();
        }
        hiddenForRecording_ = false;
    }
    QWidget* window = context_.window;
    if (!window) {
        return;
    }
    showingOurselves_ = true;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    showingOurselves_ = false;
}

bool ScreenShareFlow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == context_.window && event->type() == QEvent::Show && hiddenForRecording_ &&
        !showingOurselves_) {
        // Shown some other way (a later start, the desktop): paused before it is drawn.
        endWaiting();
        if (context_.recordingModel.recordState().isCapturing()) {
            context_.recording.OnRecordPause();
        }
        hiddenForRecording_ = false;
    }
    if (watched == context_.preview && event->type() == QEvent::Resize && askAgainButton_) {
        refreshAskAgain();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenShareFlow::askAgain() {
    if (platform::ScreenSource* source = context_.screenSource) {
        source->askAgain();
    }
    context_.recording.checkScreenSource();
    context_.recording.applyRecordControls();
    refreshAskAgain();
}

void ScreenShareFlow::sourceBecameAvailable() {
    qCInfo(lcRecording, "the desktop shares the screen");
    context_.recording.checkScreenSource();
    context_.recording.applyRecordControls();
    refreshAskAgain();
}

// Ends a recording as Stop does, every frame so far kept, then says why.
void ScreenShareFlow::sourceStopped(const QString& reason) {
    const bool wasRecording =
        context_.recordingModel.recordState().status() != RecordStatus::Stopped;
    const bool wasWaiting = waitingForHiddenWindow();
    endWaiting();
    context_.recording.checkScreenSource();
    if (wasRecording) {
        context_.recording.OnRecordStop();
    }
    context_.recording.applyRecordControls();
    refreshAskAgain();
    if (hiddenForRecording_ || wasWaiting) {
        bringWindowBack();
    }
    if (wasRecording) {
        const QString text = filledInText(qtTrId("IDD_SHARE_ENDED_RECORDING"), {reason});
        qCWarning(lcRecording, "%s", qPrintable(text));
        context_.showErrorAlert(text);
    }
}

void ScreenShareFlow::refreshAskAgain() {
    if (!askAgainButton_) {
        return;
    }
    const platform::ScreenSource* source = context_.screenSource;
    const bool offered =
        source && source->availability() == platform::SourceAvailability::Unavailable;
    if (offered) {
        askAgainButton_->adjustSize();
        const QSize size = askAgainButton_->sizeHint();
        const QWidget* preview = context_.preview;
        askAgainButton_->setGeometry((preview->width() - size.width()) / 2,
                                     preview->height() - size.height() - 24, size.width(),
                                     size.height());
        askAgainButton_->raise();
    }
    askAgainButton_->setVisible(offered);
}

}  // namespace recording
