// The built-in WebP encoder chosen on the Save tab: its options kept in step with the settings
// and across a restart, exports through the tab's own button read back with libwebp, the crop,
// a damaged frame file, and Cancel.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include "app/ui/MainWindow.h"
#include "app/ui/Window_Progress.h"
#include "export/CroppedFrames.h"
#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/ExportSettings.h"
#include "export/WebpReadBack.h"
#include "export/ui/WebpOptionsWidget.h"
#include "platform/qt/FilledInText.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/SyntheticFrames.h"
#include "support/Wait.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr int kEncodeLimitMs = 60000;

exporting::WebpOptionsWidget* webpOptions(AppDelegate& app) {
    return app.window->findChild<exporting::WebpOptionsWidget*>();
}

// Eight 64 x 48 frames recorded (in memory and as files, as after Stop), frames 2 to 6
// selected, on the Save tab with the built-in WebP encoder chosen.
class BuiltInWebpFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        AppDelegate& a = h.app();
        for (int n = 0; n < 8; ++n) {
            platform::Image frame = movingBarFrame(64, 48, n);
            ASSERT_TRUE(a.saveImage(frame, a.framePath(n)));
            if (keepInMemory()) {
                a.recordingModel().array_Images().append(frame);
            }
        }
        h.recorded(8);
        a.recordingModel().set_u_Record_Current_FPS(10);
        a.captureChoice().set_i_Type_Screen_Capture(1);
        a.captureChoice().set_rect_Screen_Region({0, 0, 64, 48});
        h.select(2, 7);
        a.selectTab(MainTab::GIF);
        ASSERT_NE(webpOptions(a), nullptr);
        webpOptions(a)->encoderBox()->setCurrentIndex(1);
    }
    virtual bool keepInMemory() const { return true; }

    void exportTo(const std::string& target, const char* width, const char* height,
                  const char* loops = "0") {
        AppDelegate& a = h.app();
        a.radioGIFCustomDimension->click();
        a.textGIFWidth->setText(width);
        a.textGIFHeigth->setText(height);
        a.txtWebPLoops->setText(loops);
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
        a.btnWebPExport->click();
    }
    bool exportEnded() { return !h.app().b_Export_In_Progress(); }
    std::string target(const std::string& name) { return (h.harness.root / name).string(); }
    std::vector<ScriptedDialogs::Alert>& alerts() { return h.harness.dialogs.alerts; }

    ExportHarness h;
};

class BuiltInWebpFromFiles : public BuiltInWebpFlow {
    bool keepInMemory() const override { return false; }
};

// The options follow the settings and the settings the options; the mode counts only for the
// built-in encoder, the quality only when lossy.
TEST(WebpOptions, FollowTheSettingsBothWaysAndEnableWhatCounts) {
    exporting::ExportSettings settings;
    exporting::WebpOptionsWidget options(settings);
    struct Case {
        const char* name;
        exporting::WebpEncoderKind encoder;
        bool lossless;
        int quality;
        bool modeEnabled, qualityEnabled;
    } const cases[] = {
        {"img2webp", exporting::WebpEncoderKind::Img2webp, false, 40, false, false},
        {"built-in lossless", exporting::WebpEncoderKind::BuiltIn, true, 40, true, false},
        {"built-in lossy", exporting::WebpEncoderKind::BuiltIn, false, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.set_comboWebPEncoder(c.encoder);
        settings.set_checkWebPLossless(c.lossless);
        settings.set_spinWebPQuality(c.quality);
        EXPECT_EQ(options.encoderBox()->currentIndex(), static_cast<int>(c.encoder));
        EXPECT_EQ(options.modeBox()->currentIndex(), c.lossless ? 0 : 1);
        EXPECT_EQ(options.qualityBox()->value(), c.quality);
        EXPECT_EQ(options.modeBox()->isEnabled(), c.modeEnabled);
        EXPECT_EQ(options.qualityBox()->isEnabled(), c.qualityEnabled);
    }
    int changes = 0;
    QObject::connect(&settings, &exporting::ExportSettings::spinWebPQualityChanged,
                     [&changes] { ++changes; });
    options.qualityBox()->setValue(85);
    options.qualityBox()->setValue(85);
    EXPECT_EQ(settings.spinWebPQuality(), 85);
    EXPECT_EQ(changes, 1) << "a signal on a real change only";
    options.modeBox()->setCurrentIndex(0);
    EXPECT_TRUE(settings.checkWebPLossless());
    options.encoderBox()->setCurrentIndex(0);
    EXPECT_EQ(settings.comboWebPEncoder(), exporting::WebpEncoderKind::Img2webp);
}

TEST(WebpOptions, AreRememberedAcrossARestart) {
    struct Case {
        int encoder;
        bool lossless;
        int quality;
        const char* storedEncoder;
    } const cases[] = {{1, false, 42, "built-in"}, {0, true, 75, "img2webp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedEncoder);
        TempDir kept;
        const fs::path settings = kept / "settings.ini";
        {
            AppHarness first(AppHarness::Options{.settingsFile = settings});
            exporting::WebpOptionsWidget* options = webpOptions(first.app());
            ASSERT_NE(options, nullptr);
            // Out of the box: img2webp, and lossless at 75 for the built-in encoder.
            EXPECT_EQ(options->encoderBox()->currentIndex(), 0);
            EXPECT_EQ(options->modeBox()->currentIndex(), 0);
            EXPECT_EQ(options->qualityBox()->value(), 75);
            options->encoderBox()->setCurrentIndex(1 - c.encoder);
            options->encoderBox()->setCurrentIndex(c.encoder);
            options->modeBox()->setCurrentIndex(c.lossless ? 1 : 0);
            options->modeBox()->setCurrentIndex(c.lossless ? 0 : 1);
            options->qualityBox()->setValue(c.quality + 1);
            options->qualityBox()->setValue(c.quality);
        }
        QSettings file(QString::fromStdString(settings.string()), QSettings::IniFormat);
        EXPECT_EQ(file.value("WebP/Encoder").toString().toStdString(), c.storedEncoder);
        EXPECT_EQ(file.value("WebP/Lossless").toBool(), c.lossless);
        EXPECT_EQ(file.value("WebP/Quality").toInt(), c.quality);

        AppHarness second(AppHarness::Options{.settingsFile = settings});
        second.writeFrameZero();
        second.app().selectTab(MainTab::GIF);
        exporting::WebpOptionsWidget* options = webpOptions(second.app());
        EXPECT_EQ(options->encoderBox()->currentIndex(), c.encoder);
        EXPECT_EQ(options->modeBox()->currentIndex(), c.lossless ? 0 : 1);
        EXPECT_EQ(options->qualityBox()->value(), c.quality);
        EXPECT_TRUE(options->isEnabled());
    }
}

// Through the Save tab's button: the file holds the selection at the chosen size, rate and
// loop count, lossless with the source's pixels or lossy, and no img2webp runs.
TEST_F(BuiltInWebpFlow, ExportsTheSelectionFromMemoryAtTheChosenSizeAndLoops) {
    struct Case {
        const char* name;
        bool lossless;
        const char *width, *height, *loops;
        int loopCount;
        int rate;                // the Save tab's frames per second
        std::vector<int> shown;  // the recorded frames the file shows
        std::vector<int> durations;
    } const cases[] = {
        {"lossless, own size",
         true,
         "64",
         "48",
         "3",
         3,
         10,
         {2, 3, 4, 5, 6},
         {100, 100, 100, 100, 100}},
        {"lossy, smaller",
         false,
         "40",
         "30",
         "0",
         0,
         10,
         {2, 3, 4, 5, 6},
         {100, 100, 100, 100, 100}},
        {"lossless, 5 fps", true, "64", "48", "0", 0, 5, {2, 4, 6}, {200, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().clear();
        webpOptions(h.app())->modeBox()->setCurrentIndex(c.lossless ? 0 : 1);
        h.app().comboGIFFPS->setCurrentIndex(c.rate - 1);
        const std::string path = target(std::string(c.name) + ".webp");
        exportTo(path, c.width, c.height, c.loops);
        // The encoder runs on its own threads: the progress window is up and counts frames.
        ASSERT_NE(h.app().windowProgress, nullptr);
        EXPECT_EQ(h.app().windowProgress->maxValue(), double(c.shown.size()));
        EXPECT_TRUE(h.app().windowProgress->isCancellable());
        ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS") << alerts()[0].informativeText.toStdString();
        EXPECT_TRUE(h.tools.calls().empty()) << "no img2webp run for the built-in encoder";
        EXPECT_EQ(h.app().windowProgress, nullptr);

        const ReadBack read = readBackFile(path);
        ASSERT_TRUE(read.valid);
        EXPECT_EQ(read.width, std::atoi(c.width));
        EXPECT_EQ(read.height, std::atoi(c.height));
        EXPECT_EQ(read.loopCount, c.loopCount);
        EXPECT_EQ(read.durations, c.durations);
        if (c.lossless) {
            ASSERT_EQ(read.canvases.size(), c.shown.size());
            for (std::size_t k = 0; k < c.shown.size(); ++k) {
                EXPECT_TRUE(read.canvases[k] == bgraOf(movingBarFrame(64, 48, c.shown[k]))) << k;
            }
        }
    }
}

// The crop cuts every frame before it is scaled; frames of their own durations keep them.
TEST_F(BuiltInWebpFlow, CropsEachFrameAndKeepsItsDuration) {
    using std::chrono::milliseconds;
    AppDelegate& a = h.app();
    a.radioGIFCustomDimension->click();
    a.textGIFWidth->setText("20");
    a.textGIFHeigth->setText("16");
    exporting::Exporter* builtIn = a.exporter().registry().chosen("webp", 1);
    ASSERT_EQ(builtIn->name(), "built-in");
    const trim::CropRect crop{10, 8, 20, 16};
    const exporting::ExportJob job{
        {{2, milliseconds{100}}, {4, milliseconds{500}}, {5, milliseconds{60}}},
        8,
        {a.s_Output_Folder, a.s_Export_Folder, a.s_Pallete_Folder, a.sffmpegPath, a.simg2webpPath},
        a.exportTexts(),
        crop};
    ASSERT_EQ(builtIn->prepare(job), std::nullopt);
    std::optional<exporting::ExportResult> ended;
    builtIn->start([&](const exporting::ExportResult& result) { ended = result; });
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }, kEncodeLimitMs));

    ASSERT_EQ(ended->end, exporting::ExportResult::End::Produced);
    const ReadBack read = readBackFile(ended->producedPath.toStdString());
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.durations, (std::vector<int>{100, 500, 60}));
    const int shown[] = {2, 4, 5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(read.canvases[k] ==
                    bgraOf(exporting::croppedImage(movingBarFrame(64, 48, shown[k]), crop)))
            << k;
    }
}

// From the frame files: a missing one is left out and said so; a damaged one is named.
TEST_F(BuiltInWebpFromFiles, LeavesOutAMissingFrameAndNamesADamagedOne) {
    fs::remove(h.app().framePath(4).toStdString());
    const std::string path = target("left out.webp");
    exportTo(path, "64", "48");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].informativeText,
              filledInText(qtTrId("IDD_WEBP_SAVED_OK"), {QString::fromStdString(path)}) + "\n\n" +
                  filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"1", "5"}));
    EXPECT_EQ(readBackFile(path).canvases.size(), 4u);

    alerts().clear();
    // Frame 3 is the second of the selection 2..6; its file is there but holds no picture.
    writeFile(h.app().framePath(3).toStdString(), "not a picture");
    const std::string damaged = target("damaged.webp");
    exportTo(damaged, "64", "48");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
    EXPECT_TRUE(alerts()[0].informativeText.startsWith(
        filledInText(qtTrId("IDD_GIF_FRAME_UNREADABLE"), {"2"})))
        << alerts()[0].informativeText.toStdString();
    EXPECT_FALSE(fs::exists(damaged));
    EXPECT_TRUE(fs::is_empty(h.exportFolder()));
}

TEST_F(BuiltInWebpFlow, CancelLeavesNoFileAndTheTabAsItWas) {
    // Enough frames that the encoder is still at work when Cancel comes.
    AppDelegate& a = h.app();
    a.recordingModel().array_Images().clear();
    for (int n = 0; n < 200; ++n) {
        a.recordingModel().array_Images().append(movingBarFrame(640, 480, n % 100));
    }
    h.recorded(200);
    h.select(0, 199);
    const std::string path = target("cancelled.webp");
    exportTo(path, "640", "480");
    ASSERT_NE(a.windowProgress, nullptr);
    a.windowProgress->btnCancel()->click();
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    EXPECT_EQ(a.windowProgress, nullptr);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(h.exportFolder())) << "no WebP and no partial file";
    EXPECT_TRUE(a.btnWebPExport->isEnabled());
    EXPECT_EQ(webpOptions(a)->encoderBox()->currentIndex(), 1);
}

}  // namespace
