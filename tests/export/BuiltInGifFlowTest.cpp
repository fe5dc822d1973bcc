// The built-in GIF encoder chosen on the Save tab: the choice kept across a restart, an export
// through the tab's own controls checked with ffprobe, and Cancel.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <set>

#include "app/ui/Window_Progress.h"
#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/ExportSettings.h"
#include "platform/qt/FilledInText.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/SyntheticFrames.h"
#include "support/Tools.h"
#include "support/Wait.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr int kEncodeLimitMs = 60000;

// Eight 64 x 48 frames recorded (in memory and as files, as after Stop), frames 2 to 6
// selected (the end one past the last), on the Save tab with the built-in encoder chosen.
class BuiltInGifFlow : public ::testing::Test {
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
        a.comboGIFEncoder->setCurrentIndex(1);
    }
    virtual bool keepInMemory() const { return true; }

    void exportTo(const std::string& target, const char* width, const char* height) {
        AppDelegate& a = h.app();
        a.radioGIFCustomDimension->click();
        a.textGIFWidth->setText(width);
        a.textGIFHeigth->setText(height);
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
        a.btnGIFExport->click();
    }
    bool exportEnded() { return !h.app().b_Export_In_Progress(); }
    std::string target(const std::string& name) { return (h.harness.root / name).string(); }

    ExportHarness h;
};

class BuiltInGifFromFiles : public BuiltInGifFlow {
    bool keepInMemory() const override { return false; }
};

void expectSavedSelection(ExportHarness& h, const std::string& path, const std::string& probed) {
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS")
        << h.harness.dialogs.alerts[0].informativeText.toStdString();
    EXPECT_EQ(probeVideo(path), probed);
    EXPECT_EQ(h.app().windowProgress, nullptr);
    EXPECT_TRUE(h.tools.calls().empty()) << "no ffmpeg run for the built-in encoder";
}

// Frames that each last their own time keep it in the GIF.
TEST_F(BuiltInGifFlow, FramesOfTheirOwnDurationsKeepThem) {
    using std::chrono::milliseconds;
    AppDelegate& a = h.app();
    a.radioGIFCustomDimension->click();
    a.textGIFWidth->setText("40");
    a.textGIFHeigth->setText("30");
    exporting::Exporter* builtIn = a.exporter().registry().chosen("gif", 1);
    ASSERT_EQ(builtIn->name(), "built-in");
    const exporting::ExportJob job{
        {{2, milliseconds{100}}, {4, milliseconds{500}}, {5, milliseconds{60}}},
        8,
        {a.s_Output_Folder, a.s_Export_Folder, a.s_Pallete_Folder, a.sffmpegPath, a.simg2webpPath},
        a.exportTexts(),
        std::nullopt};
    ASSERT_EQ(builtIn->prepare(job), std::nullopt);
    std::optional<exporting::ExportResult> ended;
    builtIn->start([&](const exporting::ExportResult& result) { ended = result; });
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }, kEncodeLimitMs));

    ASSERT_EQ(ended->end, exporting::ExportResult::End::Produced);
    // At the recording's 10 fps, each frame starts on a tenth of a second.
    EXPECT_EQ(gifDelaysHundredths(ended->producedPath.toStdString()),
              (std::vector<int>{10, 50, 6}));
}

// The Save tab's colour limit reaches the encoder: the first frame, drawn whole, has no more.
TEST_F(BuiltInGifFlow, TheColourLimitReachesTheEncoder) {
    AppDelegate& a = h.app();
    a.exportSettings().set_gifMaxColours(2);
    const std::string path = target("two colours.gif");
    exportTo(path, "64", "48");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    QImageReader reader(QString::fromStdString(path));
    const QImage first = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(first.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            colours.insert(first.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 2u);
    EXPECT_GE(colours.size(), 1u);
}

TEST_F(BuiltInGifFlow, ExportsTheSelectionAtTheChosenSizeFromMemory) {
    if (systemTool("ffprobe").empty()) {
        GTEST_SKIP() << "ffprobe not installed";
    }
    const std::string path = target("from memory.gif");
    exportTo(path, "40", "30");
    // The encoder runs on its own threads: the progress window is up and counts frames.
    ASSERT_NE(h.app().windowProgress, nullptr);
    EXPECT_EQ(h.app().windowProgress->maxValue(), 5.0);
    EXPECT_TRUE(h.app().windowProgress->isCancellable());
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    expectSavedSelection(h, path, "40x30x5");
    EXPECT_FALSE(fs::exists(h.exportFolder() + "/output.gif")) << "moved to the chosen path";
}

TEST_F(BuiltInGifFromFiles, ExportsTheSelectionAtTheOriginalSizeFromTheFrameFiles) {
    if (systemTool("ffprobe").empty()) {
        GTEST_SKIP() << "ffprobe not installed";
    }
    // The upper handle one past the last frame, as at 100 %: that number has no frame.
    h.select(5, 8);
    const std::string path = target("from files.gif");
    exportTo(path, "64", "48");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    expectSavedSelection(h, path, "64x48x3");
}

// The save dialog cancelled after the encode: Export again with nothing changed offers the same
// GIF at once, with no second encode.
TEST_F(BuiltInGifFlow, ACancelledSaveIsOfferedAgainWithoutASecondEncode) {
    if (systemTool("ffprobe").empty()) {
        GTEST_SKIP() << "ffprobe not installed";
    }
    exportTo("", "40", "30");  // an empty answer cancels the dialog
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(h.harness.dialogs.savePanels.size(), 1u);
    const std::string path = target("again.gif");
    exportTo(path, "40", "30");
    EXPECT_EQ(h.app().windowProgress, nullptr) << "encoded again";
    EXPECT_TRUE(exportEnded());
    EXPECT_EQ(h.harness.dialogs.savePanels.size(), 2u);
    expectSavedSelection(h, path, "40x30x5");
}

// A crop chosen after the cancelled save: the next export encodes the cropped frames anew.
TEST_F(BuiltInGifFlow, ACropChosenSinceACancelledSaveEncodesAnew) {
    exportTo("", "40", "30");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    h.app().timeline().setCrop(trim::CropRect{0, 0, 32, 24});
    exportTo(target("cropped.gif"), "40", "30");
    EXPECT_NE(h.app().windowProgress, nullptr) << "the uncropped GIF was offered again";
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    EXPECT_EQ(h.harness.dialogs.savePanels.size(), 2u);
}

TEST_F(BuiltInGifFromFiles, ADamagedFrameFileIsNamedInTheAlert) {
    // Frame 3 is the second of the selection 2..6; its file is there but holds no picture.
    writeFile(h.app().framePath(3).toStdString(), "not a picture");
    const std::string path = target("damaged.gif");
    exportTo(path, "64", "48");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(h.harness.dialogs.alerts[0].informativeText.toStdString(),
              filledInText(qtTrId("IDD_GIF_FRAME_UNREADABLE"), {"2"}).toStdString());
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(h.exportFolder()));
    EXPECT_EQ(h.app().windowProgress, nullptr);
}

TEST_F(BuiltInGifFlow, CancelLeavesNoFileAndTheTabAsItWas) {
    // Enough frames that the encoder is still at work when Cancel comes.
    AppDelegate& a = h.app();
    a.recordingModel().array_Images().clear();
    for (int n = 0; n < 120; ++n) {
        a.recordingModel().array_Images().append(movingBarFrame(320, 240, n));
    }
    h.recorded(120);
    h.select(0, 119);
    struct Way {
        const char* name;
        void (*cancel)(Window_Progress&);
    } const ways[] = {
        {"the Cancel button", [](Window_Progress& w) { w.btnCancel()->click(); }},
        {"Escape", [](Window_Progress& w) { w.reject(); }},
        {"closing the window", [](Window_Progress& w) { w.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string path = target("cancelled.gif");
        exportTo(path, "320", "240");
        ASSERT_NE(a.windowProgress, nullptr);
        way.cancel(*a.windowProgress);
        ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
        EXPECT_TRUE(h.harness.dialogs.alerts.empty());
        EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
        EXPECT_EQ(a.windowProgress, nullptr);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(fs::is_empty(h.exportFolder())) << "no GIF and no partial file";
        EXPECT_TRUE(a.btnGIFExport->isEnabled());
        EXPECT_TRUE(a.comboGIFEncoder->isEnabled());
        EXPECT_EQ(a.comboGIFEncoder->currentIndex(), 1);
        h.harness.dialogs.savePanelAnswers.clear();
    }
    // And the next export runs as if none had been cancelled.
    h.select(0, 3);
    const std::string path = target("after cancel.gif");
    exportTo(path, "32", "24");
    ASSERT_TRUE(waitUntil([&] { return exportEnded(); }, kEncodeLimitMs));
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS");
    EXPECT_TRUE(fs::exists(path));
}

TEST(GifEncoderChoice, IsRememberedAcrossARestart) {
    struct Case {
        int encoder;
        bool dither;
        const char* storedEncoder;
    } const cases[] = {{1, false, "built-in"}, {0, true, "ffmpeg"}, {1, true, "built-in"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedEncoder);
        TempDir kept;
        const fs::path settings = kept / "settings.ini";
        {
            AppHarness first(AppHarness::Options{.settingsFile = settings});
            // Out of the box: the ffmpeg runs, dithering on but only for the built-in encoder.
            EXPECT_EQ(first.app().comboGIFEncoder->currentIndex(), 0);
            EXPECT_TRUE(first.app().checkGIFDither->isChecked());
            // Each control changed at least once, as a user going back to the default would.
            first.app().comboGIFEncoder->setCurrentIndex(1 - c.encoder);
            first.app().comboGIFEncoder->setCurrentIndex(c.encoder);
            first.app().checkGIFDither->setChecked(!c.dither);
            first.app().checkGIFDither->setChecked(c.dither);
        }
        QSettings file(QString::fromStdString(settings.string()), QSettings::IniFormat);
        EXPECT_EQ(file.value("GIF/Encoder").toString().toStdString(), c.storedEncoder);
        EXPECT_EQ(file.value("GIF/Dither").toBool(), c.dither);

        AppHarness second(AppHarness::Options{.settingsFile = settings});
        AppDelegate& a = second.app();
        second.writeFrameZero();
        a.selectTab(MainTab::GIF);
        EXPECT_EQ(a.comboGIFEncoder->currentIndex(), c.encoder);
        EXPECT_EQ(a.checkGIFDither->isChecked(), c.dither);
        EXPECT_TRUE(a.comboGIFEncoder->isEnabled());
        EXPECT_EQ(a.checkGIFDither->isEnabled(), c.encoder == 1);
        EXPECT_EQ(a.comboGIFEncoder->toolTip().isEmpty(), c.encoder == 0);
    }
}

}  // namespace
