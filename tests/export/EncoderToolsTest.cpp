// The built command lines run through the real encoders, on working folders whose paths hold
// characters that the tools could misread.
#include <QProcess>

#include <gtest/gtest.h>

#include "export/ExportCopies.h"
#include "export/ExportPaths.h"
#include "export/GifExportPlan.h"
#include "export/ProcessToolRunner.h"
#include "export/WebpExportPlan.h"
#include "framestore/FrameFiles.h"
#include "platform/desktop/ToolLookup.h"
#include "support/TempDir.h"
#include "support/Tools.h"

namespace {

using namespace exporting;
namespace fs = std::filesystem;

constexpr int kLimitMs = 60000;

// Writes `count` small frames with ffmpeg into the frame store (a literal name, no pattern).
void writeFrames(ProcessToolRunner& runner, const std::string& ffmpeg, const fs::path& folder,
                 std::uint64_t first, std::uint64_t count) {
    for (std::uint64_t n = first; n < first + count; ++n) {
        std::string color = "0x" + std::to_string(100000 + n * 40000);
        ToolResult made =
            runner.run(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "color=c=" + color + ":s=48x36",
                                "-frames:v", "1", "-update", "1",
                                framestore::frameFilePath(folder.string(), n)});
        ASSERT_TRUE(made.succeeded()) << made.output;
    }
}

class EncoderTools : public ::testing::Test {
  protected:
    void SetUp() override {
        ffmpeg_ = testsupport::systemTool("ffmpeg");
        img2webp_ = testsupport::systemTool("img2webp");
        if (ffmpeg_.empty() || img2webp_.empty() || testsupport::systemTool("ffprobe").empty()) {
            GTEST_SKIP() << "ffmpeg, ffprobe or img2webp not installed";
        }
        root_ = dir_ / "work 100%d [x]*";
        for (const char* name : {"frames", "export", "palette"}) {
            fs::create_directories(root_ / name);
        }
    }
    std::string folder(const char* name) const { return (root_ / name).string(); }

    testsupport::TempDir dir_;
    fs::path root_;
    std::string ffmpeg_, img2webp_;
    ProcessToolRunner runner_{kLimitMs};
};

TEST_F(EncoderTools, GifFromThreeRuns) {
    writeFrames(runner_, ffmpeg_, folder("frames"), 10, 5);
    const ExportCopyCount copied = copyExportFrames({10, 11, 12, 13, 14}, folder("frames"),
                                                    folder("export"), folder("palette"), {});
    ASSERT_EQ(copied.exportFrames, 5u);
    ASSERT_EQ(copied.paletteFrames, 5u);
    ToolResult clip = runner_.run(ffmpeg_, paletteClipArguments(folder("palette")));
    ASSERT_TRUE(clip.succeeded()) << clip.output;
    ToolResult palette = runner_.run(ffmpeg_, paletteImageArguments(folder("palette")));
    ASSERT_TRUE(palette.succeeded()) << palette.output;
    ASSERT_TRUE(fs::exists(paletteImagePath(folder("palette"))));

    std::string progress;
    ToolResult gif = runner_.runMonitored(
        ffmpeg_, gifEncodeArguments(folder("export"), folder("palette"), 12, {40, 30}),
        [&](const std::string& bytes) { progress += bytes; });
    ASSERT_TRUE(gif.succeeded()) << progress;
    EXPECT_NE(progress.find("time="), std::string::npos);
    EXPECT_EQ(testsupport::probeVideo(gifOutputPath(folder("export"))), "40x30x5");
}

TEST_F(EncoderTools, GifFromAFrameListKeepsEachDelay) {
    writeFrames(runner_, ffmpeg_, folder("frames"), 0, 4);
    copyExportFrames({0, 1, 2, 3}, folder("frames"), folder("export"), folder("palette"), {});
    ASSERT_TRUE(runner_.run(ffmpeg_, paletteClipArguments(folder("palette"))).succeeded());
    ASSERT_TRUE(runner_.run(ffmpeg_, paletteImageArguments(folder("palette"))).succeeded());
    testsupport::writeFile(gifFrameListPath(folder("export")), gifFrameListText({10, 50, 4, 20}));

    ToolResult gif = runner_.run(
        ffmpeg_, gifEncodeListArguments(folder("export"), folder("palette"), {40, 30}, 20));
    ASSERT_TRUE(gif.succeeded()) << gif.output;
    EXPECT_EQ(testsupport::probeVideo(gifOutputPath(folder("export"))), "40x30x4");
    EXPECT_EQ(testsupport::gifDelaysHundredths(gifOutputPath(folder("export"))),
              (std::vector<int>{10, 50, 4, 20}));
}

// img2webp run as the export runs it: in the frame folder, the frames named relative to it.
std::string webpInfo(const std::string& img2webp, const std::string& folder,
                     const std::vector<WebpFrame>& frames, const char* loops) {
    const WebpInvocation invocation = webpInvocation(frames, loops, folder, "");
    QStringList arguments;
    for (const std::string& argument : invocation.arguments) {
        arguments << QString::fromStdString(argument);
    }
    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(invocation.workingDirectory));
    tool.start(QString::fromStdString(img2webp), arguments);
    EXPECT_TRUE(tool.waitForFinished(kLimitMs));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QProcess info;
    info.start("webpmux", {"-info", QString::fromStdString(webpOutputPath(folder))});
    EXPECT_TRUE(info.waitForFinished(kLimitMs));
    return info.readAllStandardOutput().toStdString();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(EncoderTools, WebpOfTheListedFrames) {
    writeFrames(runner_, ffmpeg_, folder("frames"), 0, 4);
    fs::remove(framestore::frameFilePath(folder("frames"), 3));
    std::vector<WebpFrame> frames;
    for (std::uint64_t n = 0; n < 3; ++n) {
        frames.push_back({framestore::frameFileName(n), 40});
    }
    const std::string text = webpInfo(img2webp_, folder("frames"), frames, "2");
    EXPECT_NE(text.find("Number of frames: 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Loop Count : 2"), std::string::npos) << text;
    // Every frame lasts 1000 / 25 ms.
    EXPECT_EQ(occurrences(text, " 40 "), 3u) << text;
}

TEST_F(EncoderTools, WebpFramesKeepTheirOwnDurations) {
    writeFrames(runner_, ffmpeg_, folder("frames"), 0, 4);
    const std::vector<WebpFrame> frames{{framestore::frameFileName(0), 40},
                                        {framestore::frameFileName(1), 250},
                                        {framestore::frameFileName(2), 40},
                                        {framestore::frameFileName(3), 70}};
    const std::string text = webpInfo(img2webp_, folder("frames"), frames, "0");
    EXPECT_NE(text.find("Number of frames: 4"), std::string::npos) << text;
    EXPECT_EQ(occurrences(text, " 40 "), 2u) << text;
    EXPECT_EQ(occurrences(text, " 250 "), 1u) << text;
    EXPECT_EQ(occurrences(text, " 70 "), 1u) << text;
}

TEST_F(EncoderTools, EncoderFailureIsAnExitStatus) {
    // No palette sample: ffmpeg finds no input and must say so through its status.
    ToolResult clip = runner_.run(ffmpeg_, paletteClipArguments(folder("palette")));
    EXPECT_EQ(clip.outcome, ToolOutcome::Exited);
    EXPECT_NE(clip.exitCode, 0);
    EXPECT_FALSE(fs::exists(paletteClipPath(folder("palette"))));
}

}  // namespace
