#include "export/ToolSequence.h"

#include <sys/stat.h>
#include <filesystem>

#include <gtest/gtest.h>

#include "export/FfmpegGifExporter.h"
#include "export/ProcessToolRunner.h"
#include "export/WebpExporter.h"
#include "support/ScriptedToolRunner.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace exporting;

constexpr int kLimitMs = 20000;

struct Seen {
    std::vector<std::pair<ExportPhase, BarState>> bars;
    std::optional<SequenceResult> end;
    int ends = 0;
};

void runToEnd(ToolSequence& sequence, Seen& seen) {
    sequence.start(
        [&](ExportPhase phase, const BarState& bar) {
            seen.bars.push_back({phase, bar});
        },
        [&](const SequenceResult& result) {
            seen.end = result;
            ++seen.ends;
        });
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.end.has_value(); }, kLimitMs));
}

ScriptedRun writes(const std::string& path, std::vector<std::string> standardError = {}) {
    ScriptedRun run;
    run.standardError = std::move(standardError);
    run.effect = [path](const ToolCall&) { testsupport::writeFile(path, "made"); };
    return run;
}

std::vector<ToolStep> gifSteps(const testsupport::TempDir& dir) {
    return {
        {ExportPhase::PaletteClip,
         {"ffmpeg", {"1"}, {}, {}},
         (dir / "output.mp4").string(),
         {},
         {}},
        {ExportPhase::PaletteImage,
         {"ffmpeg", {"2"}, {}, {}},
         (dir / "palette.png").string(),
         {},
         {}},
        {ExportPhase::EncodeGif, {"ffmpeg", {"3"}, {}, {}}, (dir / "output.gif").string(), {}, {}},
    };
}

TEST(ToolSequence, GifRunsMoveOneBarToAHundred) {
    testsupport::TempDir dir;
    ScriptedToolRunner tools;
    tools.push(writes((dir / "output.mp4").string()));
    tools.push(writes((dir / "palette.png").string()));
    // 30 frames at a GIF rate of 3: ffmpeg's clock runs to 10 s.
    tools.push(writes((dir / "output.gif").string(),
                      {"frame=9 time=00:00:03.00 x", "noise", "frame=27 time=00:00:09.00 x"}));
    ToolSequence sequence(tools, gifSteps(dir), std::make_unique<GifSequenceBar>(30, 3));
    Seen seen;
    runToEnd(sequence, seen);
    ASSERT_EQ(seen.end->end, SequenceEnd::Succeeded);
    EXPECT_EQ(seen.ends, 1);
    ASSERT_EQ(tools.calls().size(), 3u);
    EXPECT_TRUE(tools.calls()[0].monitored);  // none of the runs blocks

    std::vector<double> percents;
    for (const auto& [phase, bar] : seen.bars) {
        EXPECT_FALSE(bar.indeterminate);
        percents.push_back(bar.percent);
    }
    const double encodeAt = gifBarPercent(ExportPhase::EncodeGif, 0.0);
    EXPECT_EQ(percents,
              (std::vector<double>{0, 3, 3, 5, encodeAt, gifBarPercent(ExportPhase::EncodeGif, 0.3),
                                   gifBarPercent(ExportPhase::EncodeGif, 0.9), 100}));
    EXPECT_EQ(seen.bars.back().first, ExportPhase::EncodeGif);
}

TEST(ToolSequence, AFailedRunEndsTheSequenceWithoutItsPartialFile) {
    struct Case {
        const char* name;
        std::size_t failingStep;
        ToolResult result;
        bool writesOutput;
        bool outputMissing;
    };
    const Case cases[] = {
        {"palette image exits 1", 1, {ToolOutcome::Exited, 1, {}, {}, {}}, true, false},
        {"encode killed", 2, {ToolOutcome::Crashed, 9, {}, {}, {}}, true, false},
        {"palette clip leaves no file", 0, {}, false, true},
        {"encode not found",
         2,
         {ToolOutcome::FailedToStart, 0, {}, "execvp: No such file", StartFailure::NotFound},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        std::vector<ToolStep> steps = gifSteps(dir);
        ScriptedToolRunner tools;
        for (std::size_t i = 0; i < c.failingStep; ++i) {
            tools.push(writes(steps[i].outputPath));
        }
        ScriptedRun failing;
        failing.result = c.result;
        if (c.writesOutput) {
            failing.effect = [path = steps[c.failingStep].outputPath](const ToolCall&) {
                testsupport::writeFile(path, "half");
            };
        }
        tools.push(std::move(failing));
        ToolSequence sequence(tools, steps, std::make_unique<GifSequenceBar>(30, 3));
        Seen seen;
        runToEnd(sequence, seen);
        EXPECT_EQ(seen.end->end, SequenceEnd::Failed);
        EXPECT_EQ(seen.end->step, c.failingStep);
        EXPECT_EQ(seen.end->result.outcome, c.result.outcome);
        EXPECT_EQ(seen.end->result.startFailure, c.result.startFailure);
        EXPECT_EQ(seen.end->outputMissing, c.outputMissing);
        EXPECT_EQ(tools.calls().size(), c.failingStep + 1);  // nothing after it ran
        EXPECT_FALSE(fs::exists(steps[c.failingStep].outputPath));
        EXPECT_LT(seen.bars.back().second.percent, 100.0);
    }
}

TEST(ToolSequence, CancelEndsAHungToolAndRemovesItsPartialOutput) {
    testsupport::TempDir dir;
    const std::string gif = (dir / "output.gif").string();
    const std::string pidFile = (dir / "pid").string();
    // A fake encoder that writes some of its output and then never ends.
    const std::string tool = (dir / "ffmpeg").string();
    testsupport::writeFile(
        tool, "#!/bin/sh\necho partial > \"$1\"\necho $$ > '" + pidFile + "'\nexec sleep 100000\n");
    ::chmod(tool.c_str(), 0755);
    ProcessToolRunner runner(kLimitMs);
    ToolSequence sequence(runner, {{ExportPhase::EncodeGif, {tool, {gif}, {}, {}}, gif, {}, {}}},
                          std::make_unique<GifSequenceBar>(30, 10));
    Seen seen;
    sequence.start({}, [&](const SequenceResult& result) { seen.end = result; });
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return fs::exists(pidFile) && fs::file_size(pidFile); }, kLimitMs));
    EXPECT_TRUE(fs::exists(gif));
    sequence.cancel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.end.has_value(); }, kLimitMs));
    EXPECT_EQ(seen.end->end, SequenceEnd::Cancelled);
    EXPECT_FALSE(fs::exists(gif));
    const pid_t pid = static_cast<pid_t>(std::stol(testsupport::readFile(pidFile)));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            const std::string stat =
                testsupport::readFile("/proc/" + std::to_string(pid) + "/stat");
            return stat.empty() || stat.find(") Z") != std::string::npos;
        },
        kLimitMs));
}

TEST(ToolSequence, ScriptedHungRunEndsOnCancelOnly) {
    testsupport::TempDir dir;
    std::vector<ToolStep> steps = gifSteps(dir);
    ScriptedToolRunner tools;
    tools.push(writes(steps[0].outputPath));
    ScriptedRun hung;
    hung.hangs = true;
    hung.standardError = {"frame=1 time=00:00:01.00 x"};
    tools.push(std::move(hung));
    ToolSequence sequence(tools, steps, std::make_unique<GifSequenceBar>(30, 3));
    Seen seen;
    sequence.start(
        [&](ExportPhase phase, const BarState& bar) {
            seen.bars.push_back({phase, bar});
        },
        [&](const SequenceResult& result) { seen.end = result; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return tools.calls().size() == 2; }, kLimitMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(seen.end);
    EXPECT_EQ(tools.running(), 1);
    EXPECT_TRUE(sequence.running());
    sequence.cancel();
    ASSERT_TRUE(testsupport::waitUntil([&] { return seen.end.has_value(); }, kLimitMs));
    EXPECT_EQ(seen.end->end, SequenceEnd::Cancelled);
    EXPECT_EQ(seen.end->step, 1u);
    EXPECT_EQ(tools.running(), 0);
    EXPECT_EQ(tools.calls().size(), 2u);  // the encode never started
    EXPECT_FALSE(sequence.running());
}

TEST(ToolSequence, WebpRunReadsItsArgumentFileAndCountsFrames) {
    testsupport::TempDir dir;
    const std::string webp = (dir / "output.webp").string();
    const std::string arguments = (dir / "args.txt").string();
    ScriptedToolRunner tools;
    std::string argumentsSeen;
    ScriptedRun run = writes(webp, {"Added frame #  0 at time 0 (file: a)\n",
                                    "Added frame #  1 at time 100 (file: b)\nAdded frame #  2 at"});
    run.effect = [&](const ToolCall&) {
        argumentsSeen = testsupport::readFile(arguments);
        testsupport::writeFile(webp, "made");
    };
    tools.push(std::move(run));
    ToolSequence sequence(tools,
                          {{ExportPhase::EncodeWebp,
                            {"img2webp", {arguments}, dir.str(), {}},
                            webp,
                            arguments,
                            "-v\n-loop\n0\n"}},
                          std::make_unique<WebpSequenceBar>(4));
    Seen seen;
    runToEnd(sequence, seen);
    ASSERT_EQ(seen.end->end, SequenceEnd::Succeeded);
    EXPECT_EQ(argumentsSeen, "-v\n-loop\n0\n");
    EXPECT_EQ(tools.calls()[0].workingDirectory, dir.str());
    ASSERT_EQ(seen.bars.size(), 4u);
    EXPECT_EQ(seen.bars[0].second, (BarState{0.0, true}));  // before img2webp reports a frame
    EXPECT_EQ(seen.bars[1].second, (BarState{25.0, false}));
    EXPECT_EQ(seen.bars[2].second, (BarState{75.0, false}));  // frame 2's number is whole
    EXPECT_EQ(seen.bars[3].second, (BarState{100.0, false}));
}

TEST(ToolSequence, AnArgumentFileThatCannotBeWrittenRunsNoTool) {
    testsupport::TempDir dir;
    ScriptedToolRunner tools;
    const std::string arguments = (dir / "missing folder" / "args.txt").string();
    ToolSequence sequence(tools,
                          {{ExportPhase::EncodeWebp,
                            {"img2webp", {arguments}, {}, {}},
                            (dir / "o.webp").string(),
                            arguments,
                            "-v\n"}},
                          std::make_unique<WebpSequenceBar>(4));
    Seen seen;
    runToEnd(sequence, seen);
    EXPECT_EQ(seen.end->end, SequenceEnd::Failed);
    EXPECT_EQ(seen.end->result.outcome, ToolOutcome::FailedToStart);
    EXPECT_FALSE(seen.end->result.errorText.empty());
    EXPECT_TRUE(tools.calls().empty());
}

TEST(ToolSequence, TheEndHandlerMayReleaseTheSequence) {
    testsupport::TempDir dir;
    ScriptedToolRunner tools;
    std::vector<ToolStep> steps = gifSteps(dir);
    for (const ToolStep& step : steps) {
        tools.push(writes(step.outputPath));
    }
    auto sequence =
        std::make_unique<ToolSequence>(tools, steps, std::make_unique<GifSequenceBar>(3, 10));
    bool ended = false;
    sequence->start({}, [&](const SequenceResult&) {
        sequence.reset();
        ended = true;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return ended; }, kLimitMs));
    EXPECT_EQ(sequence, nullptr);
}

}  // namespace
