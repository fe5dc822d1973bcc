// What every exporter writes for one selection, with the real encoders: the frames the Cut tab
// counts, at the Save tab's rate and size, in the clip's real-time length.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTranslator>
#include <numeric>

#include "app/ui/MainWindow.h"
#include "export/ExportHarness.h"
#include "export/ProcessToolRunner.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/SyntheticFrames.h"
#include "support/Tools.h"
#include "trim/Timeline.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr int kEncodeLimitMs = 120000;

enum class Exporter { BuiltInGif, FfmpegGif, Webp };

const char* nameOf(Exporter exporter) {
    switch (exporter) {
        case Exporter::BuiltInGif:
            return "built-in GIF";
        case Exporter::FfmpegGif:
            return "ffmpeg GIF";
        case Exporter::Webp:
            return "WebP";
    }
    return "";
}

constexpr Exporter kAllExporters[] = {Exporter::BuiltInGif, Exporter::FfmpegGif, Exporter::Webp};

int sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// A recording of 40 frames of 256 x 48 (the bar stays in the picture, so no two are alike and
// no encoder merges any), in memory and as files as after Stop, with the upper
// handle at 85 %: the Cut tab selects frames 1 to 34.
class ExportTiming : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"ffmpeg", "ffprobe", "img2webp", "webpmux"}) {
            if (systemTool(tool).empty()) {
                GTEST_SKIP() << tool << " not installed";
            }
        }
        ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
        QCoreApplication::installTranslator(&english);
        AppDelegate& a = h.app();
        a.sffmpegPath = QString::fromStdString(systemTool("ffmpeg"));
        a.simg2webpPath = QString::fromStdString(systemTool("img2webp"));
        for (int n = 0; n < 40; ++n) {
            platform::Image frame = movingBarFrame(256, 48, n);
            ASSERT_TRUE(a.saveImage(frame, a.framePath(n)));
            a.recordingModel().array_Images().append(frame);
        }
        h.recorded(40);
        a.captureChoice().set_i_Type_Screen_Capture(1);
        a.captureChoice().set_rect_Screen_Region({0, 0, 256, 48});
        a.txtWebPLoops->setText("0");
        a.timeline().setPercents({0.0f, 85.0f});
        recordedAt(10);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    // The recording's rate, as Stop measured it; the Cut tab, then the Save tab at its own size
    // and rate.
    void recordedAt(std::uint64_t fps) {
        AppDelegate& a = h.app();
        a.recordingModel().set_u_Record_Current_FPS(fps);
        a.selectTabViewItemAtIndex(1);
        readout = a.window->findChild<QLabel*>(QStringLiteral("labelTrimReadout"))->text();
        a.selectTabViewItemAtIndex(2);
    }
    void customRate(int fps) {
        h.app().radioGIFCustomFPS->setChecked(true);
        h.app().comboGIFFPS->setCurrentIndex(fps - 1);
    }
    void customSize(const char* width, const char* height) {
        h.app().radioGIFCustomDimension->setChecked(true);
        h.app().textGIFWidth->setText(width);
        h.app().textGIFHeigth->setText(height);
    }

    // Exports with `exporter` to a file of its own; its path, or empty after a failure.
    std::string exportWith(Exporter exporter) {
        AppDelegate& a = h.app();
        const std::string target =
            (h.harness.root /
             (std::string(nameOf(exporter)) + (exporter == Exporter::Webp ? ".webp" : ".gif")))
                .string();
        fs::remove(target);
        h.harness.dialogs.alerts.clear();
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
        a.comboGIFEncoder->setCurrentIndex(exporter == Exporter::BuiltInGif ? 1 : 0);
        if (exporter == Exporter::Webp) {
            a.Generate_WebP(nullptr);
        } else {
            a.OnGIFExport(nullptr);
        }
        EXPECT_TRUE(waitUntil([&] { return !a.b_Export_In_Progress(); }, kEncodeLimitMs));
        EXPECT_EQ(h.harness.dialogs.alerts.size(), 1u);
        if (h.harness.dialogs.alerts.empty() || h.harness.dialogs.alerts[0].message != "Success") {
            ADD_FAILURE() << (h.harness.dialogs.alerts.empty()
                                  ? std::string("no alert")
                                  : h.harness.dialogs.alerts[0].informativeText.toStdString());
            return {};
        }
        return target;
    }

    // The delays of the exported image in its own unit: hundredths for a GIF, ms for a WebP.
    static std::vector<int> delaysOf(Exporter exporter, const std::string& path) {
        return exporter == Exporter::Webp ? webpDurationsMs(path) : gifDelaysHundredths(path);
    }
    static int ticksPerSecond(Exporter exporter) { return exporter == Exporter::Webp ? 1000 : 100; }

    QTranslator english;
    exporting::ProcessToolRunner runner{kEncodeLimitMs};
    ExportHarness h{&runner};
    QString readout;
};

TEST_F(ExportTiming, EveryExportHoldsTheFramesTheCutTabCounts) {
    EXPECT_EQ(readout.toStdString(),
              "Frames 1–34 (00:00.00 to 00:03.30) · 34 frames · 3.40 s of 40 frames · 4.00 s");
    for (Exporter exporter : kAllExporters) {
        SCOPED_TRACE(nameOf(exporter));
        const std::string path = exportWith(exporter);
        ASSERT_FALSE(path.empty());
        const std::vector<int> delays = delaysOf(exporter, path);
        EXPECT_EQ(delays.size(), 34u);
        // At the recording's 10 fps every frame shows its 0.1 s.
        EXPECT_EQ(delays, std::vector<int>(delays.size(), ticksPerSecond(exporter) / 10));
    }
}

TEST_F(ExportTiming, ACustomRateKeepsTheClipsRealTimeLength) {
    struct Case {
        int rate;
        std::size_t frames;
    } const cases[] = {
        {5, 17},   // every other frame, each shown twice as long
        {3, 11},   // the last one until the clip's end
        {30, 34},  // above the recording's 10 fps: every frame once, at its own 0.1 s
    };
    for (const Case& c : cases) {
        customRate(c.rate);
        for (Exporter exporter : kAllExporters) {
            SCOPED_TRACE(testing::Message() << nameOf(exporter) << " at " << c.rate << " fps");
            const std::string path = exportWith(exporter);
            ASSERT_FALSE(path.empty());
            const std::vector<int> delays = delaysOf(exporter, path);
            EXPECT_EQ(delays.size(), c.frames);
            const int clip = ticksPerSecond(exporter) * 34 / 10;
            if (exporter == Exporter::FfmpegGif) {
                // ffmpeg shows the last frame as long as the one before it.
                EXPECT_NEAR(sum(delays), clip, ticksPerSecond(exporter) / c.rate);
            } else {
                EXPECT_EQ(sum(delays), clip);
            }
        }
    }
}

TEST_F(ExportTiming, TheWebpTakesTheSaveTabsSizeAndSpreadsItsDurations) {
    recordedAt(60);
    EXPECT_EQ(readout.toStdString(),
              "Frames 1–34 (00:00.00 to 00:00.55) · 34 frames · 0.57 s of 40 frames · 0.67 s");
    customSize("128", "24");
    struct Case {
        int rate;
        std::size_t frames;
    } const cases[] = {{60, 34}, {25, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        customRate(c.rate);
        const std::string path = exportWith(Exporter::Webp);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(webpCanvas(path), "128 x 24");
        const std::vector<int> durations = webpDurationsMs(path);
        EXPECT_EQ(durations.size(), c.frames);
        // 34 frames at 60 fps last 566.7 ms: 17 ms a frame would make 578.
        EXPECT_EQ(sum(durations), 567);
        for (std::string name : {"webp-scaled00000000.png", "output.webp"}) {
            EXPECT_FALSE(fs::exists(h.outputFolder() + "/" + name)) << name;
        }
    }
}

TEST_F(ExportTiming, NoGifDelayIsUnderTwoHundredths) {
    recordedAt(60);
    for (int rate : {60, 55, 50}) {
        customRate(rate);
        for (Exporter exporter : {Exporter::BuiltInGif, Exporter::FfmpegGif}) {
            SCOPED_TRACE(testing::Message() << nameOf(exporter) << " at " << rate << " fps");
            const std::string path = exportWith(exporter);
            ASSERT_FALSE(path.empty());
            const std::vector<int> delays = gifDelaysHundredths(path);
            // 34 frames at 60 fps play at 50 in the clip's 0.57 s: 29 frames start within it,
            // and the last one's single hundredth goes to the one before.
            EXPECT_EQ(delays.size(), 28u);
            for (int delay : delays) {
                EXPECT_GE(delay, 2);
            }
            EXPECT_NEAR(sum(delays), 57, exporter == Exporter::FfmpegGif ? 1 : 0);
        }
    }
}

}  // namespace
