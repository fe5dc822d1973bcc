// The video formats on the Save tab: each one's exporter, file type and menu item, and an MP4
// and an APNG exported through the format choice, read back with ffprobe.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/ui/MainWindow.h"
#include "app/ui/Window_Progress.h"
#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/ExportSettings.h"
#include "export/VideoExporter.h"
#include "export/ui/FormatChoice.h"
#include "export/ui/SizeEstimateLabel.h"
#include "export/ui/VideoOptions.h"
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

// Eight 64 x 48 frames in memory and as files, frames 2 to 6 selected, on the Save tab.
class VideoExportFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        AppDelegate& a = h.app();
        for (int n = 0; n < 8; ++n) {
            platform::Image frame = movingBarFrame(64, 48, n);
            ASSERT_TRUE(a.saveImage(frame, a.framePath(n)));
            a.recordingModel().array_Images().append(frame);
        }
        h.recorded(8);
        a.recordingModel().set_u_Record_Current_FPS(10);
        a.captureChoice().set_i_Type_Screen_Capture(1);
        a.captureChoice().set_rect_Screen_Region({0, 0, 64, 48});
        h.select(2, 7);
        a.selectTab(MainTab::GIF);
    }
    exporting::FormatChoice& formats() { return *h.app().exporter().formatChoice(); }
    // The item of the menu that holds the export items.
    QAction* menuItem(const QString& text) {
        for (QObject* owner : h.app().menuitemActionWebPExport->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner)) {
                for (QAction* item : menu->actions()) {
                    if (item->text().remove(QLatin1Char('&')) == text) {
                        return item;
                    }
                }
            }
        }
        return nullptr;
    }
    std::string target(const std::string& name) { return (h.harness.root / name).string(); }

    ExportHarness h;
};

TEST_F(VideoExportFlow, EachVideoFormatHasItsExporterFileTypeAndMenuItem) {
    struct Case {
        const char* extension;
        const char* filter;
        const char* command;
        bool options;  // quality and hardware below the choice
    } const cases[] = {
        {"mp4", "IDD_MP4_VIDEOS (*.mp4)", "IDD_MP4_EXPORT", true},
        {"webm", "IDD_WEBM_VIDEOS (*.webm)", "IDD_WEBM_EXPORT", true},
        {"png", "IDD_APNG_IMAGES (*.png)", "IDD_APNG_EXPORT", false},
    };
    const exporting::ExporterRegistry& registry = h.app().exporter().registry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::vector<exporting::Exporter*> exporters = registry.exportersOf(c.extension);
        ASSERT_EQ(exporters.size(), 1u);
        const exporting::FileType type = exporters[0]->fileType();
        EXPECT_EQ(type.nameFilter.toStdString(), c.filter);
        EXPECT_FALSE(type.dialogTitle.isEmpty());
        EXPECT_FALSE(type.savedText.isEmpty());
        QAction* item = menuItem(QString::fromLatin1(c.command));
        ASSERT_NE(item, nullptr) << "in the menu of the export items";
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(formats().chooseFormat(c.extension));
        EXPECT_EQ(formats().findChildren<exporting::VideoOptions*>().size(), 2u);
    }
    // The list shows every format in its order; the existing buttons stay.
    QStringList listed;
    for (int k = 0; k < formats().formatList()->count(); ++k) {
        listed << formats().formatList()->itemText(k);
    }
    EXPECT_EQ(listed, (QStringList{"GIF", "WebP", "MP4", "WebM", "APNG"}));
    EXPECT_TRUE(h.app().btnGIFExport->isVisibleTo(h.app().window));
    EXPECT_TRUE(h.app().btnWebPExport->isVisibleTo(h.app().window));
    EXPECT_NE(formats().formatList()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_NE(formats().exportButton()->focusPolicy() & Qt::TabFocus, 0);
}

// The MP4's and the WebM's options show the settings, write them back, and the export takes them.
TEST_F(VideoExportFlow, TheOptionsAndTheSettingsAgreeAndTheExportTakesThem) {
    const QList<exporting::VideoOptions*> options =
        formats().findChildren<exporting::VideoOptions*>();
    ASSERT_EQ(options.size(), 2u);
    exporting::VideoOptions* mp4 = options[0]->codecList() ? options[1] : options[0];
    exporting::VideoOptions* webm = options[0]->codecList() ? options[0] : options[1];
    ASSERT_EQ(mp4->codecList(), nullptr);
    exporting::ExportSettings& settings = h.app().exportSettings();
    EXPECT_EQ(mp4->qualityList()->currentText(), "IDD_VIDEO_QUALITY_MEDIUM");
    EXPECT_TRUE(mp4->hardwareCheck()->isChecked());

    mp4->qualityList()->setCurrentIndex(2);
    Q_EMIT mp4->qualityList()->activated(2);
    mp4->hardwareCheck()->click();
    EXPECT_EQ(settings.comboVideoQuality(), exporting::VideoQuality::Small);
    EXPECT_FALSE(settings.checkVideoHardware());
    EXPECT_EQ(webm->qualityList()->currentText(), "IDD_VIDEO_QUALITY_SMALL") << "one quality";
    EXPECT_FALSE(webm->hardwareCheck()->isChecked());
    if (webm->codecList()->count() == 2) {
        webm->codecList()->setCurrentIndex(1);
        Q_EMIT webm->codecList()->activated(1);
        EXPECT_EQ(settings.comboWebMCodec(), exporting::VideoCodec::Av1);
    }
    settings.set_comboVideoQuality(exporting::VideoQuality::High);
    EXPECT_EQ(mp4->qualityList()->currentText(), "IDD_VIDEO_QUALITY_HIGH");

    auto* webmExporter =
        dynamic_cast<exporting::VideoExporter*>(h.app().exporter().registry().chosen("webm", 0));
    ASSERT_NE(webmExporter, nullptr);
    AppDelegate& a = h.app();
    a.radioGIFCustomDimension->click();
    a.textGIFWidth->setText("41");
    a.textGIFHeigth->setText("31");
    const exporting::ExportJob job{
        a.timeline().selectedFrames(),
        8,
        {a.s_Output_Folder, a.s_Export_Folder, a.s_Pallete_Folder, a.sffmpegPath, a.simg2webpPath},
        a.exportTexts(),
        std::nullopt};
    ASSERT_EQ(webmExporter->prepare(job), std::nullopt);
    const exporting::VideoEncodeOptions& planned = webmExporter->plannedOptions();
    EXPECT_EQ(planned.quality, exporting::VideoQuality::High);
    EXPECT_FALSE(planned.hardware);
    EXPECT_EQ(planned.webmCodec, webm->codecList()->count() == 2 ? exporting::VideoCodec::Av1
                                                                 : exporting::VideoCodec::Vp9);
    EXPECT_EQ(planned.width, 41);
    EXPECT_EQ(planned.nominalRate, 10);
}

// Chosen in the list, exported with its button at a custom odd size: the MP4 is made even,
// the APNG keeps it; each lasts the selection's 5 frames at 10 fps.
TEST_F(VideoExportFlow, TheChosenFormatIsExportedAtTheTabsSizeAndSaved) {
    if (systemTool("ffprobe").empty()) {
        GTEST_SKIP() << "ffprobe not installed";
    }
    struct Case {
        const char* extension;
        const char* file;
        const char* probed;
    } const cases[] = {
        {"mp4", "clip.mp4", "40x30x5"},
        {"png", "clip.png", "41x31x5"},
    };
    AppDelegate& a = h.app();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        a.radioGIFCustomDimension->click();
        a.textGIFWidth->setText("41");
        a.textGIFHeigth->setText("31");
        ASSERT_TRUE(formats().chooseFormat(c.extension));
        const std::string path = target(c.file);
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(path));
        formats().exportButton()->click();
        ASSERT_NE(a.windowProgress, nullptr);
        EXPECT_TRUE(a.windowProgress->isCancellable());
        ASSERT_TRUE(h.waitForTheEnd());
        ASSERT_FALSE(h.harness.dialogs.alerts.empty());
        EXPECT_EQ(h.harness.dialogs.alerts.back().message, "IDD_SUCCESS")
            << h.harness.dialogs.alerts.back().informativeText.toStdString();
        EXPECT_EQ(probeVideo(path), c.probed);
        EXPECT_TRUE(h.tools.calls().empty()) << "no ffmpeg process";
    }
}

// Read from the frame files when memory holds no recording: a missing frame is left out and
// the success alert says so.
TEST_F(VideoExportFlow, AMissingFrameFileIsLeftOutAndNamedInTheAlert) {
    if (systemTool("ffprobe").empty()) {
        GTEST_SKIP() << "ffprobe not installed";
    }
    AppDelegate& a = h.app();
    a.recordingModel().array_Images().clear();
    fs::remove(a.framePath(4).toStdString());
    ASSERT_TRUE(formats().chooseFormat("mp4"));
    const std::string path = target("from files.mp4");
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(path));
    formats().exportButton()->click();
    ASSERT_TRUE(h.waitForTheEnd());
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS");
    EXPECT_TRUE(h.harness.dialogs.alerts[0].informativeText.endsWith(
        filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"1", "5"})))
        << h.harness.dialogs.alerts[0].informativeText.toStdString();
    EXPECT_EQ(probeVideo(path), "64x48x4");
}

// The label beside the format choice's Export button estimates the chosen format at the tab's
// size, and the GIF's and the WebP's as their own buttons' labels do.
TEST_F(VideoExportFlow, TheChoicesEstimateFollowsTheFormatAndTheWidth) {
    AppDelegate& a = h.app();
    const QLabel& label = *formats().estimateLabel();
    QString shown;
    // A figure other than the one shown before: "IDD_SIZE_ESTIMATE (4.2 kB)" with the test's texts.
    auto nextEstimate = [&] {
        const QString before = shown;
        const bool arrived = waitUntil(
            [&] {
                return label.text().startsWith(QStringLiteral("IDD_SIZE_ESTIMATE (")) &&
                       label.text() != before;
            },
            kEncodeLimitMs);
        shown = label.text();
        return arrived;
    };
    a.radioGIFCustomDimension->click();
    a.textGIFWidth->setText("64");
    a.textGIFHeigth->setText("48");
    ASSERT_TRUE(formats().chooseFormat("mp4"));
    ASSERT_TRUE(nextEstimate()) << "MP4";
    ASSERT_TRUE(formats().chooseFormat("png"));
    ASSERT_TRUE(nextEstimate()) << "APNG after MP4";
    a.textGIFWidth->setText("16");
    a.textGIFHeigth->setText("12");
    ASSERT_TRUE(nextEstimate()) << "APNG at a quarter of the width";

    auto* gifLabel = a.btnGIFExport->parentWidget()->findChild<exporting::SizeEstimateLabel*>(
        QStringLiteral("labelSizeEstimate"));
    ASSERT_NE(gifLabel, nullptr);
    ASSERT_TRUE(formats().chooseFormat("gif"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return gifLabel->text() != QStringLiteral("IDD_SIZE_ESTIMATING") &&
                   label.text() == gifLabel->text();
        },
        kEncodeLimitMs))
        << label.text().toStdString() << " / " << gifLabel->text().toStdString();
}

TEST_F(VideoExportFlow, CancelLeavesNoFile) {
    AppDelegate& a = h.app();
    a.recordingModel().array_Images().clear();
    for (int n = 0; n < 200; ++n) {
        a.recordingModel().array_Images().append(movingBarFrame(640, 480, n % 100));
    }
    h.recorded(200);
    h.select(0, 199);
    a.radioGIFCustomDimension->click();
    a.textGIFWidth->setText("640");
    a.textGIFHeigth->setText("480");
    ASSERT_TRUE(formats().chooseFormat("webm"));
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target("x.webm")));
    formats().exportButton()->click();
    ASSERT_NE(a.windowProgress, nullptr);
    a.windowProgress->btnCancel()->click();
    ASSERT_TRUE(waitUntil([&] { return !a.b_Export_In_Progress(); }, kEncodeLimitMs));
    EXPECT_TRUE(h.harness.dialogs.alerts.empty());
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    EXPECT_FALSE(fs::exists(target("x.webm")));
    EXPECT_TRUE(fs::is_empty(h.exportFolder())) << "no partial file";
    EXPECT_TRUE(formats().exportButton()->isEnabled());
}

}  // namespace
