#include "export/ProcessToolRunner.h"

#include <signal.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "export/OutputTail.h"
#include "export/ProgressParser.h"
#include "support/TempDir.h"
#include "support/Wait.h"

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
        {"a folder", "/tmp", {}, ToolOutcome::FailedToStart, 0, ""},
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

// A tool the test writes itself, with the given mode.
std::string fakeTool(const testsupport::TempDir& dir, const std::string& name,
                     const std::string& script, mode_t mode = 0755) {
    const std::string path = (dir / name).string();
    testsupport::writeFile(path, "#!/bin/sh\n" + script + "\n");
    ::chmod(path.c_str(), mode);
    return path;
}

struct Ended {
    bool done = false;
    ToolResult result;
};

ToolRunner::FinishHandler noteEnd(Ended& ended) {
    return [&ended](const ToolResult& result) {
        EXPECT_FALSE(ended.done) << "reported twice";
        ended.done = true;
        ended.result = result;
    };
}

std::vector<std::string> tooManyArguments() {
    // Far beyond any ARG_MAX a Linux system allows without raising the stack limit.
    return std::vector<std::string>(300000, std::string(100, 'a'));
}

TEST(ProcessToolRunner, StartFailuresSayWhatIsWrong) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        StartFailure failure;
    };
    const Case cases[] = {
        {"not found", (dir / "ffmpeg").string(), {}, StartFailure::NotFound},
        {"not executable",
         fakeTool(dir, "img2webp", "exit 0", 0644),
         {},
         StartFailure::NotExecutable},
        {"a folder", dir.str(), {}, StartFailure::NotExecutable},
        {"argument list too long", "/bin/true", tooManyArguments(),
         StartFailure::ArgumentListTooLong},
    };
    ProcessToolRunner runner(kLimitMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolResult blocking = runner.run(c.program, c.arguments);
        EXPECT_EQ(blocking.outcome, ToolOutcome::FailedToStart) << describe(blocking);
        EXPECT_EQ(blocking.startFailure, c.failure) << blocking.errorText;

        Ended ended;
        std::unique_ptr<ToolRun> run =
            runner.start({c.program, c.arguments, {}, {}}, noteEnd(ended));
        EXPECT_FALSE(ended.done) << "reported inside start()";
        ASSERT_TRUE(testsupport::waitUntil([&] { return ended.done; }, kLimitMs));
        EXPECT_EQ(ended.result.outcome, ToolOutcome::FailedToStart);
        EXPECT_EQ(ended.result.startFailure, c.failure) << ended.result.errorText;
        EXPECT_FALSE(ended.result.errorText.empty());
    }
}

// Processes of the group `group` that have not ended (zombies have).
std::vector<std::string> liveMembers(long group) {
    std::vector<std::string> members;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::string stat;
        try {
            stat = testsupport::readFile(entry.path() / "stat");
        } catch (...) {
            continue;
        }
        auto close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        char state = 0;
        long parent = 0;
        long pgrp = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld %ld", &state, &parent, &pgrp) == 3 &&
            pgrp == group && state != 'Z' && state != 'X') {
            members.push_back(name);
        }
    }
    return members;
}

long waitForPid(const std::string& pidFile) {
    long pid = 0;
    testsupport::waitUntil(
        [&] {
            std::error_code error;
            if (std::filesystem::file_size(pidFile, error) == 0 || error) {
                return false;
            }
            pid = std::stol(testsupport::readFile(pidFile));
            return true;
        },
        kLimitMs);
    return pid;
}

TEST(ProcessToolRunner, CancelEndsAHungToolAndEverythingItStarted) {
    testsupport::TempDir dir;
    const std::string pidFile = (dir / "pid").string();
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"sleeps forever", "echo $$ > '" + pidFile + "'; exec sleep 100000"},
        {"waits for a child", "echo $$ > '" + pidFile + "'; sleep 100000; echo never"},
        // SIGTERM ignored, and the ignoring is inherited: only SIGKILL after the grace ends it.
        {"ignores SIGTERM", "trap '' TERM; echo $$ > '" + pidFile + "'; while :; do sleep 1; done"},
    };
    ProcessToolRunner runner(kLimitMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(pidFile);
        Ended ended;
        std::unique_ptr<ToolRun> run =
            runner.start({fakeTool(dir, "ffmpeg", c.script), {}, {}, {}}, noteEnd(ended));
        const long pid = waitForPid(pidFile);
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(run->finished());
        run->cancel();
        ASSERT_TRUE(testsupport::waitUntil([&] { return ended.done; }, kLimitMs));
        EXPECT_EQ(ended.result.outcome, ToolOutcome::Cancelled) << describe(ended.result);
        EXPECT_TRUE(run->finished());
        EXPECT_TRUE(testsupport::waitUntil([&] { return liveMembers(pid).empty(); }, kLimitMs))
            << liveMembers(pid).size() << " left";
    }
}

TEST(ProcessToolRunner, EndAllEndsRunningToolsWithoutReporting) {
    testsupport::TempDir dir;
    const std::string pidFile = (dir / "pid").string();
    ProcessToolRunner runner(kLimitMs);
    Ended ended;
    std::unique_ptr<ToolRun> run = runner.start(
        {fakeTool(dir, "ffmpeg", "trap '' TERM; echo $$ > '" + pidFile + "'; sleep 100000"),
         {},
         {},
         {}},
        noteEnd(ended));
    const long pid = waitForPid(pidFile);
    ASSERT_GT(pid, 0);
    runner.endAll();
    EXPECT_TRUE(liveMembers(pid).empty() ||
                testsupport::waitUntil([&] { return liveMembers(pid).empty(); }, kLimitMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended.done);
    EXPECT_TRUE(run->finished());
}

TEST(ProcessToolRunner, DestroyingARunEndsItsTool) {
    testsupport::TempDir dir;
    const std::string pidFile = (dir / "pid").string();
    ProcessToolRunner runner(kLimitMs);
    Ended ended;
    auto run = runner.start(
        {fakeTool(dir, "ffmpeg", "echo $$ > '" + pidFile + "'; exec sleep 100000"), {}, {}, {}},
        noteEnd(ended));
    const long pid = waitForPid(pidFile);
    ASSERT_GT(pid, 0);
    run.reset();
    EXPECT_TRUE(testsupport::waitUntil([&] { return liveMembers(pid).empty(); }, kLimitMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended.done);
}

TEST(ProcessToolRunner, TheKernelEndsTheToolWhenTheAppDies) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 reads the child's death signal";
    }
    // The death signal survives exec; the tool reads its own.
    ProcessToolRunner runner(kLimitMs);
    ToolResult result =
        runner.run("python3", {"-c",
                               "import ctypes; s = ctypes.c_int(); "
                               "ctypes.CDLL(None).prctl(2, ctypes.byref(s)); print(s.value)"});
    ASSERT_TRUE(result.succeeded()) << describe(result) << result.output;
    EXPECT_EQ(result.output, std::to_string(SIGKILL) + "\n");
}

TEST(ProcessToolRunner, OutputWithoutEndIsHeldAsABoundedTail) {
    // About 100 MB on each channel; only the tail may be held.
    const std::string flood = "yes 'a line of encoder output' | head -n 3500000";
    const std::string last = "echo the last line";
    ProcessToolRunner runner(kLimitMs);

    ToolResult blocking = runner.run("/bin/sh", {"-c", flood + "; " + last});
    ASSERT_TRUE(blocking.succeeded()) << describe(blocking);
    EXPECT_LE(blocking.output.size(), OutputTail::kDefaultBytes);
    EXPECT_EQ(lastLines(blocking.output, 1), "the last line\n");

    Ended ended;
    std::size_t errorBytes = 0;
    std::size_t largestChunk = 0;
    auto run = runner.start({"/bin/sh",
                             {"-c", flood + "; " + flood + " >&2; " + last + " >&2"},
                             {},
                             [&](const std::string& chunk) {
                                 errorBytes += chunk.size();
                                 largestChunk = std::max(largestChunk, chunk.size());
                             }},
                            noteEnd(ended));
    ASSERT_TRUE(testsupport::waitUntil([&] { return ended.done; }, 120000));
    EXPECT_TRUE(ended.result.succeeded()) << describe(ended.result);
    EXPECT_LE(ended.result.output.size(), OutputTail::kDefaultBytes);
    EXPECT_EQ(lastLines(ended.result.output, 1), "the last line\n");
    EXPECT_EQ(errorBytes, 3500000u * 25 + 14);  // every chunk reached the progress parser
    EXPECT_LE(largestChunk, 4u * 1024 * 1024);  // read as it comes, not gathered
}

TEST(ProcessToolRunner, WorkingDirectoryIsTheRequestedOne) {
    testsupport::TempDir dir;
    ProcessToolRunner runner(kLimitMs);
    Ended ended;
    auto run = runner.start({"/bin/pwd", {}, dir.str(), {}}, noteEnd(ended));
    ASSERT_TRUE(testsupport::waitUntil([&] { return ended.done; }, kLimitMs));
    EXPECT_EQ(ended.result.output, std::filesystem::canonical(dir.path()).string() + "\n");
}

}  // namespace
