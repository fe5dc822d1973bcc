#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>

namespace platform {

// A repeating main-thread timer whose average interval is exact (deadlines on a fixed grid, not
// rounded to whole milliseconds) and which never queues missed firings: after a stall it skips to
// the next deadline still ahead. Like every Qt timer it also fires inside nested event loops
// (menus, modal dialogs). Main thread only.
class RepeatingTimer : public QObject {
    Q_OBJECT

  public:
    using Clock = std::chrono::steady_clock;

    explicit RepeatingTimer(QObject* parent = nullptr);

    // Starts, or restarts from now, with the given interval (non-positive intervals stop the
    // timer).
    void start(std::chrono::nanoseconds interval);
    void startSeconds(double seconds);
    // Stops the timer; stopping a stopped timer does nothing.
    void invalidate();
    // From the firing now being handled on, the interval is `interval`: the next firing is due
    // that long after this one was due, not after now, so a run of intervals of their own
    // (frames of different durations) keeps its total. Starts from now when not running.
    void setIntervalFromLastDeadline(std::chrono::nanoseconds interval);

    bool isActive() const { return active_; }
    std::chrono::nanoseconds interval() const { return interval_; }
    std::uint64_t firings() const { return firings_; }
    std::uint64_t skippedFirings() const { return skipped_; }
    // When the last firing was due, and when the next one is.
    Clock::time_point lastDeadline() const { return lastDeadline_; }
    Clock::time_point nextDeadline() const { return nextDeadline_; }

  Q_SIGNALS:
    void fired();

  private:
    void onTimeout();
    void armFor(Clock::time_point deadline);

    QTimer timer_;
    std::chrono::nanoseconds interval_{0};
    Clock::time_point nextDeadline_{};
    Clock::time_point lastDeadline_{};
    std::uint64_t generation_ = 0;
    std::uint64_t firings_ = 0;
    std::uint64_t skipped_ = 0;
    bool active_ = false;
};

// Next deadline strictly after `now` on the grid `first + k * interval`, and how many grid points
// were passed over. Pure, so the catch-up rule can be tested without a clock.
struct NextDeadline {
    std::chrono::nanoseconds offset;  // from the grid origin
    std::uint64_t skipped;
};
NextDeadline nextDeadlineAfter(std::chrono::nanoseconds due, std::chrono::nanoseconds now,
                               std::chrono::nanoseconds interval);

}  // namespace platform
