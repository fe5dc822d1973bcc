#include "platform/qt/RepeatingTimer.h"
#include "platform/qt/OwnerThread.h"

#include <cmath>

namespace platform {

NextDeadline nextDeadlineAfter(std::chrono::nanoseconds due, std::chrono::nanoseconds now,
                               std::chrono::nanoseconds interval) {
    if (now < due) {
        return {due, 0};
    }
    // `due` is behind: jump to the first grid point after now, dropping the ones in between.
    auto behind = now - due;
    std::uint64_t steps = static_cast<std::uint64_t>(behind / interval) + 1;
    return {due + interval * static_cast<std::int64_t>(steps), steps - 1};
}

RepeatingTimer::RepeatingTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RepeatingTimer::onTimeout);
}

void RepeatingTimer::start(std::chrono::nanoseconds interval) {
    assertOwnerThread(this);
    invalidate();
    if (interval.count() <= 0) {
        return;
    }
    interval_ = interval;
    active_ = true;
    lastDeadline_ = Clock::now();
    nextDeadline_ = lastDeadline_ + interval;
    armFor(nextDeadline_);
}

void RepeatingTimer::startSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        invalidate();
        return;
    }
    start(std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(seconds * 1e9))));
}

void RepeatingTimer::setIntervalFromLastDeadline(std::chrono::nanoseconds interval) {
    assertOwnerThread(this);
    if (!active_ || interval.count() <= 0) {
        start(interval);
        return;
    }
    interval_ = interval;
    nextDeadline_ = lastDeadline_ + interval;
    armFor(nextDeadline_);
}

void RepeatingTimer::invalidate() {
    assertOwnerThread(this);
    ++generation_;
    active_ = false;
    timer_.stop();
}

void RepeatingTimer::armFor(Clock::time_point deadline) {
    auto remaining = deadline - Clock::now();
    // QTimer counts whole milliseconds; rounding up keeps us from waking early, and the grid of
    // deadlines keeps the average exact.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    timer_.start(static_cast<int>(std::max<std::int64_t>(ms, 0)));
}

void RepeatingTimer::onTimeout() {
    if (!active_) {
        return;
    }
    auto now = Clock::now();
    if (now + std::chrono::microseconds(200) < nextDeadline_) {
        armFor(nextDeadline_);
        return;
    }
    lastDeadline_ = nextDeadline_;
    auto origin = nextDeadline_.time_since_epoch();
    auto next = nextDeadlineAfter(origin + interval_, now.time_since_epoch(), interval_);
    skipped_ += next.skipped;
    nextDeadline_ = Clock::time_point(next.offset);
    // Armed before the signal so that the timer keeps firing in a nested loop the handler may run.
    armFor(nextDeadline_);
    ++firings_;
    Q_EMIT fired();
}

}  // namespace platform
