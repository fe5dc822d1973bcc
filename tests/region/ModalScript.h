#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Plays the user's part while the code under test runs its own modal loops: each step is tried
// on every tick until it reports that it has acted. A step that does not act within the bound
// fails the script, which then closes every modal window so the loops return and the test ends.
class ModalScript {
  public:
    struct Step {
        std::string name;
        std::function<bool()> act;  // true once the step found its window and acted
    };

    explicit ModalScript(std::vector<Step> steps, int timeoutMs = 5000)
        : steps_(std::move(steps)), timeoutMs_(timeoutMs) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }

    void start() {
        deadline_ = QDeadlineTimer(timeoutMs_);
        timer_.start();
    }

    bool finished() const { return next_ == steps_.size(); }
    // The step that timed out, empty while none did.
    const std::string& failedStep() const { return failedStep_; }

  private:
    void tick() {
        if (finished() || !failedStep_.empty()) {
            timer_.stop();
            return;
        }
        if (steps_[next_].act()) {
            ++next_;
            deadline_ = QDeadlineTimer(timeoutMs_);
        } else if (deadline_.hasExpired()) {
            failedStep_ = steps_[next_].name;
            timer_.stop();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->isModal()) {
                    widget->close();
                }
            }
        }
    }

    std::vector<Step> steps_;
    int timeoutMs_;
    std::size_t next_ = 0;
    std::string failedStep_;
    QDeadlineTimer deadline_;
    QTimer timer_;
};

}  // namespace testsupport
