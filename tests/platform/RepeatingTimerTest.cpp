#include "platform/qt/RepeatingTimer.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QTimer>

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
