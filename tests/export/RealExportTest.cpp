// Both exports end to end on the controller with the real ffmpeg and img2webp, on frames written
// by the app's own PNG writer into working folders whose paths hold "%".
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <array>
#include <sstream>

#include "app/ui/Window_Progress.h"
#include "export/ExportHarness.h"
#include "export/ProcessToolRunner.h"
#include "platform/desktop/ToolLookup.h"
#include "platform/qt/FilledInText.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/SyntheticFrames.h"
#include "support/Tools.h"
#include "support/Wait.h"
#include "trim/Timeline.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr int kLimitMs = 120000;

std::string runTool(const std::string& name, const QStringList& arguments) {
    QProcess p;
    p.start(QString::fromStdString(systemTool(name)), arguments);
    p.waitForFinished(kLimitMs);
    return p.readAllStandardOutput().trimmed().toStdString();
}

// Passes every run to the real encoders and notes the bar after each progress chunk.
class WatchingRunner final : public exporting::ToolRunner {
  public:
    explicit WatchingRunner(AppDelegate** app) : app_(app) {}
    exporting::ToolResult run(const std::string& program,
                              const std::vector<std::string>& arguments) override {
        return real_.run(program, arguments);
    }
    std::unique_ptr<exporting::ToolRun> start(exporting::ToolRequest request,
                                              FinishHandler onFinished) override {
        request.onStandardError =
            [this, forward = std::move(request.onStandardError)](const std::string& bytes) {
                if (forward) {
                    forward(bytes);
                }
                if ((*app_)->windowProgress) {
                    barValues.push_back((*app_)->windowProgress->doubleValue());
                }
            };
        // Every move of the bar, the last one as the final run ends included.
        if (Window_Progress* sheet = (*app_)->windowProgress.get(); sheet && sheet != watched_) {
            watched_ = sheet;
            QObject::connect(sheet->progressBar(), &QProgressBar::valueChanged, sheet,
                             [this](int units) { barMoves.push_back(units / 1000.0); });
        }
        return real_.start(std::move(request), std::move(onFinished));
    }
    void endAll() override { real_.endAll(); }
    std::vector<double> barValues;
    std::vector<double> barMoves;

  private:
    AppDelegate** app_;
    Window_Progress* watched_ = nullptr;
    exporting::ProcessToolRunner real_{kLimitMs};
};

class RealExport : public ::testing::Test {
  protected:
    void SetUp() override {
        if (systemTool("ffmpeg").empty() || systemTool("ffprobe").empty() ||
            systemTool("img2webp").empty() || systemTool("webpmux").empty()) {
            GTEST_SKIP() << "ffmpeg, ffprobe, img2webp or webpmux not installed";
        }
        appPointer_ = &h.app();
        AppDelegate& a = h.app();
        a.sffmpegPath = QString::fromStdString(systemTool("ffmpeg"));
        a.simg2webpPath = QString::fromStdString(systemTool("img2webp"));
        // Working folders where a literal "%d" would be read as a pattern.
        fs::path root = h.harness.root / "work 100%d [x]";
        for (auto [field, name] : {std::pair{&AppDelegate::s_Output_Folder, "frames"},
                                   {&AppDelegate::s_Export_Folder, "export"},
                                   {&AppDelegate::s_Pallete_Folder, "palette"}}) {
            fs::create_directories(root / name);
            a.*field = QString::fromStdString((root / name).string());
        }
        // Six 64 × 48 frames at 2 fps: three seconds, so the encoder reports progress.
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(a.saveImage(testsupport::movingBarFrame(64, 48, n), a.framePath(n)));
        }
        h.recorded(6);
        a.recordingModel().set_u_Record_Current_FPS(2);
        a.captureChoice().set_i_Type_Screen_Capture(1);
        a.captureChoice().set_rect_Screen_Region({0, 0, 64, 48});
        a.timeline().setSelection(
            {0, 6});  // one past the last, as with the upper handle at the end
        a.textGIFWidth->setText("64");
        a.textGIFHeigth->setText("48");
        a.comboGIFFPS->setCurrentIndex(1);
    }
    std::string chosen(const std::string& name) { return (h.harness.root / name).string(); }

    AppDelegate* appPointer_ = nullptr;
    WatchingRunner runner{&appPointer_};
    ExportHarness h{&runner};
};

TEST_F(RealExport, GifAtTheOriginalAndAtACustomSize) {
    struct Case {
        const char* width;
        const char* height;
        const char* probed;
    } const cases[] = {{"64", "48", "64x48x6"}, {"40", "30", "40x30x6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probed);
        h.harness.dialogs.alerts.clear();
        runner.barValues.clear();
        runner.barMoves.clear();
        h.app().textGIFWidth->setText(c.width);
        h.app().textGIFHeigth->setText(c.height);
        std::string target = chosen(std::string("out ") + c.width + ".gif");
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
        h.app().OnGIFExport(nullptr);
        waitForExportEnd(h.app());
        ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
        EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS")
            << h.harness.dialogs.alerts[0].informativeText.toStdString();
        EXPECT_EQ(probeVideo(target), c.probed);
        EXPECT_EQ(h.app().windowProgress, nullptr);
        // The bar moved from the encoder's own "time=" lines.
        ASSERT_FALSE(runner.barValues.empty());
        EXPECT_GT(*std::max_element(runner.barValues.begin(), runner.barValues.end()), 0.0);
        // One bar over the three runs: it never goes back and ends full.
        ASSERT_FALSE(runner.barMoves.empty());
        EXPECT_TRUE(std::is_sorted(runner.barMoves.begin(), runner.barMoves.end()));
        EXPECT_EQ(runner.barMoves.back(), 100.0);
        std::string moves;
        for (double v : runner.barMoves) {
            moves += std::to_string(v).substr(0, 5) + " ";
        }
        RecordProperty("bar", moves);
    }
}

TEST_F(RealExport, WebpWithAllFramesAtTheRecordingsRate) {
    std::string target = chosen("out.webp");
    h.app().txtWebPLoops->setText("2");
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
    h.app().Generate_WebP(nullptr);
    waitForExportEnd(h.app());
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS")
        << h.harness.dialogs.alerts[0].informativeText.toStdString();
    std::string info = runTool("webpmux", {"-info", QString::fromStdString(target)});
    EXPECT_NE(info.find("Canvas size: 64 x 48"), std::string::npos) << info;
    EXPECT_NE(info.find("Number of frames: 6"), std::string::npos) << info;
    EXPECT_NE(info.find("Loop Count : 2"), std::string::npos) << info;
    // 2 fps: each frame lasts 500 ms.
    EXPECT_NE(info.find("      500 "), std::string::npos) << info;
    EXPECT_EQ(info.find("      100 "), std::string::npos) << info;
}

// A frame file replaced by a picture of another size: every export leaves it out, counts it as
// a missing one is counted, and makes its image of the other frames (ffmpeg and img2webp alone
// give up at such a frame).
TEST_F(RealExport, AFrameOfAnotherSizeIsLeftOutAndCounted) {
    ASSERT_TRUE(h.app().saveImage(testsupport::movingBarFrame(32, 24, 2), h.app().framePath(2)));
    struct Case {
        const char* name;
        int encoderIndex;  // GIF encoders only
        bool webp;
        std::string target;
    } const cases[] = {
        {"ffmpeg GIF", 0, false, chosen("ffmpeg.gif")},
        {"built-in GIF", 1, false, chosen("built-in.gif")},
        {"WebP", 0, true, chosen("out.webp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& alerts = h.harness.dialogs.alerts;
        alerts.clear();
        h.app().comboGIFEncoder->setCurrentIndex(c.encoderIndex);
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(c.target));
        if (c.webp) {
            h.app().Generate_WebP(nullptr);
        } else {
            h.app().OnGIFExport(nullptr);
        }
        ASSERT_TRUE(waitUntil([&] { return !h.app().b_Export_In_Progress(); }, kLimitMs));
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "IDD_SUCCESS") << alerts[0].informativeText.toStdString();
        EXPECT_TRUE(alerts[0].informativeText.endsWith(
            filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"1", "6"})))
            << alerts[0].informativeText.toStdString();
        if (c.webp) {
            std::string info = runTool("webpmux", {"-info", QString::fromStdString(c.target)});
            EXPECT_NE(info.find("Canvas size: 64 x 48"), std::string::npos) << info;
            EXPECT_NE(info.find("Number of frames: 5"), std::string::npos) << info;
        } else {
            EXPECT_EQ(probeVideo(c.target), "64x48x5");
        }
    }
}

// The first frame of a GIF or WebP as a binary PPM's pixels (R, G, B a pixel) and its width.
struct FirstFrame {
    int width = 0;
    std::string rgb;
    std::array<int, 3> at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
                static_cast<unsigned char>(rgb[i + 2])};
    }
};

FirstFrame firstFrame(const std::string& image, const fs::path& folder, bool webp) {
    const QString ppm = QString::fromStdString((folder / "first.ppm").string());
    if (webp) {
        const QString single = QString::fromStdString((folder / "first.webp").string());
        runTool("webpmux", {"-get", "frame", "1", QString::fromStdString(image), "-o", single});
        runTool("dwebp", {single, "-ppm", "-o", ppm});
    } else {
        runTool("ffmpeg", {"-v", "error", "-y", "-i", QString::fromStdString(image), "-frames:v",
                           "1", "-pix_fmt", "rgb24", ppm});
    }
    const std::string bytes = readFile(ppm.toStdString());
    // "P6\n<w> <h>\n255\n" then the pixels.
    std::istringstream head(bytes);
    std::string magic;
    int width = 0;
    int height = 0;
    int depth = 0;
    head >> magic >> width >> height >> depth;
    const auto start = static_cast<std::size_t>(head.tellg()) + 1;
    if (magic != "P6" || bytes.size() < start + static_cast<std::size_t>(width) * height * 3) {
        return {};
    }
    return {width, bytes.substr(start)};
}

// Every export keeps the crop's part of each frame, odd sizes included, and the Save tab's
// original size is the crop's.
TEST_F(RealExport, EveryExportKeepsTheCroppedPart) {
    AppDelegate& a = h.app();
    a.timeline().setCrop(trim::CropRect{5, 3, 33, 25});
    a.selectTabViewItemAtIndex(2);  // the Save tab: original size
    EXPECT_EQ(a.textGIFWidth->text(), "33");
    EXPECT_EQ(a.textGIFHeigth->text(), "25");
    struct Case {
        const char* name;
        int encoderIndex;  // GIF encoders only
        bool webp;
        std::string target;
    } const cases[] = {
        {"ffmpeg GIF", 0, false, chosen("ffmpeg.gif")},
        {"built-in GIF", 1, false, chosen("built-in.gif")},
        {"WebP", 0, true, chosen("out.webp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& alerts = h.harness.dialogs.alerts;
        alerts.clear();
        a.comboGIFEncoder->setCurrentIndex(c.encoderIndex);
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(c.target));
        if (c.webp) {
            a.Generate_WebP(nullptr);
        } else {
            a.OnGIFExport(nullptr);
        }
        ASSERT_TRUE(waitUntil([&] { return !a.b_Export_In_Progress(); }, kLimitMs));
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "IDD_SUCCESS") << alerts[0].informativeText.toStdString();
        if (c.webp) {
            std::string info = runTool("webpmux", {"-info", QString::fromStdString(c.target)});
            EXPECT_NE(info.find("Canvas size: 33 x 25"), std::string::npos) << info;
            EXPECT_NE(info.find("Number of frames: 6"), std::string::npos) << info;
        } else {
            EXPECT_EQ(probeVideo(c.target), "33x25x6");
        }
        // Frame 0's bar covers x 0..9: cropped from x 5, it ends at x 4 of the image.
        const FirstFrame first = firstFrame(c.target, h.harness.root.path(), c.webp);
        ASSERT_EQ(first.width, 33);
        const auto bar = first.at(2, 10);
        const auto beside = first.at(8, 10);
        EXPECT_GT(bar[0], 180) << "the bar's red";
        EXPECT_LT(bar[2], 80);
        EXPECT_GT(beside[2], 160) << "the background's blue";
        EXPECT_NEAR(beside[1], (10 + 3) * 2, 12) << "the background's green follows y from 3";
    }
}

}  // namespace
