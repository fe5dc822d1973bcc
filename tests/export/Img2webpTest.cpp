#include <QColor>
#include <QImage>
#include <QProcess>
#include <filesystem>

#include <gtest/gtest.h>

#include "export/ExportProgress.h"
#include "export/ProcessToolRunner.h"
#include "export/WebpExportPlan.h"
#include "framestore/FrameFiles.h"
#include "support/TempDir.h"
#include "support/Tools.h"
#include "support/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace exporting;

constexpr int kLimitMs = 120000;

// Frames as hard links to two tiny images, so even a long recording is made in moments. Even
// numbers are dark, odd ones light: img2webp merges equal neighbours into one frame.
void makeFrames(const fs::path& folder, std::uint64_t count) {
    fs::create_directories(folder);
    const fs::path dark = folder / "dark.png";
    const fs::path light = folder / "light.png";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(20, 20, 20));
    ASSERT_TRUE(image.save(QString::fromStdString(dark.string())));
    image.fill(QColor(230, 230, 230));
    ASSERT_TRUE(image.save(QString::fromStdString(light.string())));
    for (std::uint64_t n = 0; n < count; ++n) {
        fs::create_hard_link(n % 2 ? light : dark, framestore::frameFilePath(folder.string(), n));
    }
}

std::string framesOf(const fs::path& webp) {
    QProcess info;
    info.start(QString::fromStdString(testsupport::systemTool("webpmux")),
               {QStringLiteral("-info"), QString::fromStdString(webp.string())});
    info.waitForFinished(kLimitMs);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Number of frames:"))) {
            return line.section(QLatin1Char(':'), 1).trimmed().toStdString();
        }
    }
    return {};
}

ToolResult runToEnd(ProcessToolRunner& runner, const std::string& img2webp,
                    const WebpInvocation& invocation,
                    std::function<void(const std::string&)> onStandardError = {}) {
    if (!invocation.argumentFile.empty()) {
        testsupport::writeFile(invocation.argumentFile, invocation.argumentFileText);
    }
    ToolResult result;
    bool done = false;
    auto run = runner.start(
        {img2webp, invocation.arguments, invocation.workingDirectory, std::move(onStandardError)},
        [&](const ToolResult& ended) {
            result = ended;
            done = true;
        });
    EXPECT_TRUE(testsupport::waitUntil([&] { return done; }, kLimitMs));
    return result;
}

class Img2webp : public ::testing::Test {
  protected:
    void SetUp() override {
        img2webp_ = testsupport::systemTool("img2webp");
        if (img2webp_.empty() || testsupport::systemTool("webpmux").empty()) {
            GTEST_SKIP() << "img2webp or webpmux not installed";
        }
    }
    std::string img2webp_;
    testsupport::TempDir dir_;
    ProcessToolRunner runner_{kLimitMs};
};

TEST_F(Img2webp, ReadsTheFramesFromTheArgumentFileInAFolderWithSpaces) {
    const fs::path output = dir_ / "my frames -1";
    makeFrames(output, 6);
    std::vector<WebpFrame> frames;
    for (std::uint64_t n : {0, 1, 4, 5}) {
        frames.push_back({framestore::frameFileName(n), 100});
    }
    WebpInvocation invocation = webpInvocation(frames, "2", output.string(),
                                               webpArgumentFilePath((dir_ / "ex port").string()));
    fs::create_directories(dir_ / "ex port");
    ASSERT_FALSE(invocation.argumentFile.empty());
    std::optional<std::uint64_t> added;
    ToolResult result = runToEnd(runner_, img2webp_, invocation, [&](const std::string& chunk) {
        if (auto now = webpFramesAdded(chunk)) {
            added = now;
        }
    });
    ASSERT_TRUE(result.succeeded()) << describe(result) << result.output;
    EXPECT_EQ(framesOf(webpOutputPath(output.string())), "4");
    EXPECT_EQ(added, 4u);  // -v reports each frame as it is added
}

TEST_F(Img2webp, EncodesARecordingOf32551Frames) {
    const fs::path output = dir_ / "frames";
    std::vector<WebpFrame> frames(32551);
    for (std::uint64_t n = 0; n < frames.size(); ++n) {
        frames[n] = {framestore::frameFileName(n), 33};
    }
    makeFrames(output, frames.size());
    WebpInvocation invocation =
        webpInvocation(frames, "0", output.string(), webpArgumentFilePath(dir_.str()));
    ToolResult result = runToEnd(runner_, img2webp_, invocation);
    ASSERT_TRUE(result.succeeded()) << describe(result) << result.output;
    EXPECT_EQ(framesOf(webpOutputPath(output.string())), "32551");
}

}  // namespace
