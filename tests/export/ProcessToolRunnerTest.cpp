#include "export/ProcessToolRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "export/ProgressParser.h"
#include "support/TempDir.h"

namespace {

using namespace exporting;

// Generous: bounds a faulty wait; the children themselves end in milliseconds.
constexpr int kLimitMs = 20000;

TEST(ProcessToolRunner, BlockingRunOutcomes) {
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        ToolOutcome outcome;
        int exitCode;
        std::string output;
    };
    const Case cases[] = {
        {"both channels",
         "/bin/sh",
         {"-c", "echo out; echo err >&2"},
         ToolOutcome::Exited,
         0,
         "out\nerr\n"},
        {"failure status", "/bin/false", {}, ToolOutcome::Exited, 1, ""},
        {"killed", "/bin/sh", {"-c", "kill -KILL $$"}, ToolOutcome::Crashed, 9, ""},
        {"missing", "/nonexistent/ffmpeg", {}, ToolOutcome::FailedToStart, 0, ""},
        {"not executable", "/etc/hostname", {}, ToolOutcome::FailedToStart, 0, ""},
    };
    ProcessToolRunner runner(kLimitMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolResult result = runner.run(c.program, c.arguments);
        EXPECT_EQ(result.outcome, c.outcome) << describe(result);
        EXPECT_EQ(result.started(), c.outcome != ToolOutcome::FailedToStart);
        if (result.started()) {
            EXPECT_EQ(result.exitCode, c.exitCode);
            EXPECT_EQ(result.output, c.output);
        } else {
            EXPECT_FALSE(result.errorText.empty());
        }
    }
}

TEST(ProcessToolRunner, ArgumentsReachTheToolUnchanged) {
    const std::vector<std::string> arguments{"/a b/image%d.png",
                                             "scale=4x3:flags=lanczos[x];[x][1:v]paletteuse",
                                             "$HOME",
                                             "'q'",
                                             "",
                                             "*"};
    ProcessToolRunner runner(kLimitMs);
    std::vector<std::string> full{"-c", "for a in \"$@\"; do printf '<%s>' \"$a\"; done", "sh"};
    full.insert(full.end(), arguments.begin(), arguments.end());
    ToolResult result = runner.run("/bin/sh", full);
    std::string expected;
    for (const auto& argument : arguments) {
        expected += "<" + argument + ">";
    }
    EXPECT_EQ(result.output, expected);
}

TEST(ProcessToolRunner, StandardInputIsEmpty) {
    ProcessToolRunner runner(kLimitMs);
    // A tool asking "Overwrite? [y/N]" must read end of file, not wait for an answer.
    ToolResult result = runner.run("/bin/sh", {"-c", "read answer; echo \"got:$answer\""});
    EXPECT_TRUE(result.succeeded()) << describe(result);
    EXPECT_EQ(result.output, "got:\n");
}

TEST(ProcessToolRunner, MonitoredRunFollowsStandardErrorOnTheMainThread) {
    ProcessToolRunner runner(kLimitMs);
    std::string seen;
    std::optional<std::int64_t> lastSeconds;
    bool onMainThread = true;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    const char* script =
        "echo noise; echo 'time=00:00:09.00' ; "
        "for s in 1 2 3; do printf 'frame=%s time=00:00:0%s.50 bitrate=N/A\\r' $s $s >&2; "
        "sleep 0.05; done";
    ToolResult result = runner.runMonitored("/bin/sh", {"-c", script}, [&](const std::string& b) {
        onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
        seen += b;
        if (auto s = progressSecondsFromChunk(b)) {
            lastSeconds = s;
        }
    });
    EXPECT_TRUE(result.succeeded()) << describe(result);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(seen.find("time=00:00:09"), std::string::npos);  // standard output is not progress
    EXPECT_NE(seen.find("time=00:00:03.50"), std::string::npos);
    EXPECT_EQ(lastSeconds, 3);
    EXPECT_GT(ticks, 0);  // the event loop kept turning
}

TEST(ProcessToolRunner, MonitoredRunOutcomes) {
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        ToolOutcome outcome;
        int exitCode;
    };
    const Case cases[] = {
        {"exits at once", "/bin/true", {}, ToolOutcome::Exited, 0},
        {"failure status", "/bin/false", {}, ToolOutcome::Exited, 1},
        {"status 3", "/bin/sh", {"-c", "exit 3"}, ToolOutcome::Exited, 3},
        {"killed", "/bin/sh", {"-c", "kill -TERM $$"}, ToolOutcome::Crashed, 15},
        {"missing", "/nonexistent/ffmpeg", {}, ToolOutcome::FailedToStart, 0},
    };
    ProcessToolRunner runner(kLimitMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolResult result = runner.runMonitored(c.program, c.arguments, {});
        EXPECT_EQ(result.outcome, c.outcome) << describe(result);
        if (result.started()) {
            EXPECT_EQ(result.exitCode, c.exitCode);
        }
    }
}

// True once the process is a zombie: ended, not yet collected.
bool hasEnded(const std::string& pid) {
    std::string stat = testsupport::readFile("/proc/" + pid + "/stat");
    auto close = stat.rfind(')');
    return close != std::string::npos && stat.compare(close, 3, ") Z") == 0;
}

TEST(ProcessToolRunner, MonitoredWaitEndsForAChildThatEndedEarly) {
    // The first chunk holds the main thread until the child has ended, so the end is noticed only
    // after the child is gone.
    ProcessToolRunner runner(kLimitMs);
    bool sawEnd = false;
    ToolResult result =
        runner.runMonitored("/bin/sh", {"-c", "echo $$ >&2"}, [&](const std::string& bytes) {
            std::string pid = bytes.substr(0, bytes.find('\n'));
            QDeadlineTimer deadline(kLimitMs);
            while (!hasEnded(pid) && !deadline.hasExpired()) {
                QThread::usleep(200);
            }
            sawEnd = hasEnded(pid);
        });
    EXPECT_TRUE(result.succeeded()) << describe(result);
    EXPECT_TRUE(sawEnd);
}

TEST(ProcessToolRunner, TimeLimitKillsAHangingChild) {
    ProcessToolRunner runner(200);
    EXPECT_EQ(runner.run("/bin/sleep", {"30"}).outcome, ToolOutcome::TimedOut);
    EXPECT_EQ(runner.runMonitored("/bin/sleep", {"30"}, {}).outcome, ToolOutcome::TimedOut);
}

}  // namespace
