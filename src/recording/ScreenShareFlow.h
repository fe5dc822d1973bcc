#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/Image.h"

class QPushButton;
class QTimer;
class QWidget;

namespace platform {
class ScreenSource;
class ScreenSourceSignals;
}  // namespace platform

namespace recording {

class RecordingController;
class RecordingModel;

// What the share flow works on.
struct ScreenShareContext {
    RecordingController& recording;
    // The record state, and the latest grab: a new picture after the window was hidden means
    // the screen shows it gone.
    const RecordingModel& recordingModel;
    platform::ScreenSource* screenSource = nullptr;
    QWidget* window = nullptr;
    // Where the "ask again" command sits while the share is refused or ended.
    QWidget* preview = nullptr;
    std::function<void(const QString& informativeText)> showErrorAlert;
};

// Record, Pause and Stop around a source whose share the desktop grants, refuses or ends, and
// whose pictures show the app's own window: Record hides the window and starts once the screen
// no longer shows it; showing the window again pauses first. Main thread only.
class ScreenShareFlow : public QObject {
    Q_OBJECT

  public:
    explicit ScreenShareFlow(ScreenShareContext context, QObject* parent = nullptr);
    ~ScreenShareFlow() override;

    // Starts listening to the source, then says what it can do now.
    void start();

    void record();
    void pause();
    void stop();
    // Brings the window back; a recording it would appear in is paused first.
    void showWindow();
    // The save pass ended, however the recording was stopped: a window hidden for it comes back.
    void recordingSaved();
    // Asks the desktop to share the screen again after a refusal or an ended share.
    void askAgain();

    // True from Record to the moment the screen no longer shows the window.
    bool waitingForHiddenWindow() const { return waitTimer_ != nullptr; }
    bool windowHiddenForRecording() const { return hiddenForRecording_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool hidesWindowToRecord() const;
    void hideWindowThenRecord();
    void checkHiddenWindow();
    void endWaiting();
    void sourceBecameAvailable();
    void sourceStopped(const QString& reason);
    void refreshAskAgain();
    void bringWindowBack();

    ScreenShareContext context_;
    platform::ScreenSourceSignals* signals_ = nullptr;
    QPushButton* askAgainButton_ = nullptr;
    QTimer* waitTimer_ = nullptr;
    platform::Image pictureAtHide_;
    int waitedChecks_ = 0;
    int newPictures_ = 0;
    bool hiddenForRecording_ = false;
    bool showingOurselves_ = false;
};

}  // namespace recording
