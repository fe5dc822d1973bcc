#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QMenu;
class QSettings;

namespace recording {

// The delays a new recording can wait before it starts, in seconds.
inline constexpr int kStartDelayChoices[] = {0, 3, 5, 10};
// The stored choice, 0 for anything that is not one of them.
int startDelayFromSetting(int stored);

// Waits the chosen delay before a new recording starts, counting down once a second, so that
// the user can bring the window to record to the front. Record pressed again during the
// countdown cancels it. The choice is kept in the settings. Main thread only.
class StartDelay : public QObject {
    Q_OBJECT

  public:
    // `changed` runs when the countdown starts, ticks, ends or is cancelled.
    StartDelay(QSettings& settings, std::function<void()> changed, QObject* parent = nullptr);

    int seconds() const;
    void setSeconds(int seconds);
    // Adds the choice as a submenu at the end of `menu`.
    void addMenu(QMenu* menu);

    // Record while stopped: true when the recording must wait (the countdown starts, or, when it
    // was running, is cancelled); `start` then runs when it ends. False: record at once.
    bool defers(std::function<void()> start);
    bool counting() const { return secondsLeft_ > 0; }
    int secondsLeft() const { return secondsLeft_; }
    // Moves the countdown one second on, as its timer does; tests call it themselves.
    void tick();
    // Ends a running countdown without recording; nothing when none runs.
    void cancel();

  private:
    QSettings& settings_;
    std::function<void()> changed_;
    std::function<void()> start_;
    QTimer timer_;
    int secondsLeft_ = 0;
    bool starting_ = false;
};

}  // namespace recording
