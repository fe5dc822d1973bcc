#include "platform/qt/RepeatingTimer.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QTimer>
#include <iterator>
#include <vector>

#include "support/Wait.h"

namespace {

using namespace std::chrono_literals;

TEST(RepeatingTimer, DeadlinesStayOnTheGridAndMissedOnesAreDropped) {
    struct Case {
        const char* name;
        std::chrono::nanoseconds due, now, interval, expected;
        std::uint64_t skipped;
    } cases[] = {
        {"on time", 100ns, 90ns, 50ns, 100ns, 0},
        {"slightly late", 100ns, 120ns, 50ns, 150ns, 0},
        {"three intervals late", 100ns, 260ns, 50ns, 300ns, 3},
        {"exactly on a later deadline", 100ns, 200ns, 50ns, 250ns, 2},
        {"sixtieth of a second", 16'666'667ns, 16'666'667ns, 16'666'667ns, 33'333'334ns, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto next = platform::nextDeadlineAfter(c.due, c.now, c.interval);
        EXPECT_EQ(next.offset, c.expected);
        EXPECT_EQ(next.skipped, c.skipped);
    }
}

TEST(RepeatingTimer, KeepsTheExactIntervalAndStopsWhenInvalidated) {
    platform::RepeatingTimer timer;
    int fired = 0;
    QObject::connect(&timer, &platform::RepeatingTimer::fired, [&] { ++fired; });
    timer.startSeconds(static_cast<double>(1.0f / 60.0f));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval().count(), std::llround(static_cast<double>(1.0f / 60.0f) * 1e9));
    ASSERT_TRUE(testsupport::waitUntil([&] { return fired >= 3; }));
    timer.invalidate();
    int atStop = fired;
    EXPECT_FALSE(timer.isActive());
    // Several intervals later, measured by a timer of its own, nothing more has fired.
    bool later = false;
    QTimer::singleShot(80, [&] { later = true; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return later; }));
    EXPECT_EQ(fired, atStop);
    timer.invalidate();  // a second invalidate does nothing
}

// Frames of their own durations: each next firing counts from when the last one was due, so
// however late a firing is handled, the deadlines keep the durations' sum.
TEST(RepeatingTimer, ANewIntervalCountsFromTheDeadlineJustPassed) {
    platform::RepeatingTimer timer;
    std::vector<platform::RepeatingTimer::Clock::time_point> due;
    const std::chrono::nanoseconds intervals[] = {7ms, 3ms, 11ms};
    QObject::connect(&timer, &platform::RepeatingTimer::fired, [&] {
        due.push_back(timer.lastDeadline());
        if (due.size() <= std::size(intervals)) {
            timer.setIntervalFromLastDeadline(intervals[due.size() - 1]);
            EXPECT_EQ(timer.nextDeadline(), due.back() + intervals[due.size() - 1]);
        }
    });
    const auto started = platform::RepeatingTimer::Clock::now();
    timer.start(5ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return due.size() == 4; }));
    timer.invalidate();
    EXPECT_GE(due[0], started + 5ms);
    EXPECT_EQ(due[1] - due[0], 7ms);
    EXPECT_EQ(due[2] - due[1], 3ms);
    EXPECT_EQ(due[3] - due[2], 11ms);
}

TEST(RepeatingTimer, FiresInsideAModalLoop) {
    platform::RepeatingTimer timer;
    QDialog dialog;
    int firedInDialog = 0;
    QObject::connect(&timer, &platform::RepeatingTimer::fired, [&] {
        if (dialog.isVisible() && ++firedInDialog == 3) {
            dialog.accept();
        }
    });
    timer.startSeconds(0.005);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, &QDialog::reject);
    watchdog.start(5000);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(firedInDialog, 3);
}

TEST(RepeatingTimer, NonPositiveOrUnusableIntervalsDoNotRun) {
    platform::RepeatingTimer timer;
    for (double seconds : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        timer.startSeconds(seconds);
        EXPECT_FALSE(timer.isActive()) << seconds;
    }
}

}  // namespace
