// Bad input tried on the real controller: odd texts in the GIF size and WebP loop fields, corrupt
// settings, a documents folder whose path holds spaces, quotes, "%" and non-ASCII letters.
//
// clang-format off
// What each text does now (reference size 320 x 240, "Keep aspect ratio" on; the width handler
// reads a leading decimal number, the export checks read a leading integer):
// | text                   | typed as width | GIF, both fields | WebP, both fields | WebP loops  |
// |------------------------|----------------|------------------|-------------------|-------------|
// | ""                     | texts stay     | invalid size     | invalid size      | 0 (forever) |
// | "abc"                  | texts stay     | invalid size     | invalid size      | 0 (forever) |
// | "-5"                   | -5 x -3        | invalid size     | runs              | loop alert  |
// | "0"                    | texts stay     | invalid size     | invalid size      | 0 (forever) |
// | "1e9"                  | 1e9 x 7.5e8    | 1 x 1 GIF        | runs              | 1           |
// | "99999999999999999999" | both saturate  | invalid size     | runs              | loop alert  |
// | " 12px"                | 12 x 9         | 12 x 12 GIF      | runs              | 12          |
// | full-width "400"       | texts stay     | invalid size     | invalid size      | 0 (forever) |
// clang-format on
// The WebP does not use the size, it only refuses a size of 0; a loop count outside 0..65535
// (which img2webp rejects) is refused before the tool runs.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "app/ui/GatedTabWidget.h"
#include "export/ExportHarness.h"
#include "platform/desktop/ToolLookup.h"
#include "recording/MemoryBudget.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "region/HowToFlag.h"
#include "support/Tools.h"
#include "trim/Timeline.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

std::string argumentAfter(const std::vector<std::string>& arguments, const std::string& option) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == option) {
            return arguments[i + 1];
        }
    }
    return "none";
}

std::string scaleOf(const std::vector<std::string>& encode) {
    const std::string filter = argumentAfter(encode, "-filter_complex");
    return filter.substr(0, filter.find(':'));
}

TEST(BadInput, SizeAndLoopTexts) {
    struct Case {
        const char* text;
        const char* typedAsWidth;  // "width|height" after the width handler
        const char* gif;           // the scale the encoder gets, or the alert's key
        const char* webpSize;      // "runs" or the alert's key
        const char* webpLoops;     // the -loop argument, or the alert's key
    } const cases[] = {
        {"", "|240", "IDD_INVALID_DIMENSION", "IDD_INVALID_DIMENSION", "0"},
        {"abc", "abc|240", "IDD_INVALID_DIMENSION", "IDD_INVALID_DIMENSION", "0"},
        // The WebP is made at the Save tab's size, so it refuses what the GIF refuses.
        {"-5", "-5|-3", "IDD_INVALID_DIMENSION", "IDD_INVALID_DIMENSION", "IDD_INVALID_LOOP_COUNT"},
        {"0", "0|240", "IDD_INVALID_DIMENSION", "IDD_INVALID_DIMENSION", "0"},
        {"1e9", "1000000000|750000000", "scale=1x1", "runs", "1"},
        {"99999999999999999999", "9223372036854775807|9223372036854775807", "IDD_INVALID_DIMENSION",
         "IDD_INVALID_DIMENSION", "IDD_INVALID_LOOP_COUNT"},
        {" 12px", "12|9", "scale=12x12", "runs", "12"},
        {"４００", "４００|240", "IDD_INVALID_DIMENSION", "IDD_INVALID_DIMENSION", "0"},
    };
    ExportHarness h;
    AppDelegate& app = h.app();
    app.captureChoice().set_i_Type_Screen_Capture(1);
    app.captureChoice().set_rect_Screen_Region({100, 100, 320, 240});
    h.writeFrames(0, 3);
    app.selectTabViewItemAtIndex(2);
    app.radioGIFCustomDimension->setChecked(true);
    app.checkGIFKeepAspectRatio->setChecked(true);
    auto& alerts = h.harness.dialogs.alerts;
    // The key of the one alert, or `otherwise` when there was none.
    auto outcome = [&](const std::string& otherwise) -> std::string {
        if (alerts.empty()) {
            return otherwise;
        }
        EXPECT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "IDD_ERROR");
        return alerts[0].informativeText.toStdString();
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const QString text = QString::fromUtf8(c.text);

        app.textGIFWidth->setText(text);
        app.textGIFHeigth->setText("240");
        app.OnGIFChangeWidth(app.textGIFWidth);
        EXPECT_EQ((app.textGIFWidth->text() + "|" + app.textGIFHeigth->text()).toStdString(),
                  c.typedAsWidth);

        // GIF: the scripted encoder makes each file; the save panel is cancelled.
        alerts.clear();
        h.select(0, 3);
        app.textGIFWidth->setText(text);
        app.textGIFHeigth->setText(text);
        const std::size_t gifCallsBefore = h.tools.calls().size();
        // Runs are scripted only where the encoder is expected to start; an unexpected start
        // then shows as a "no output" alert.
        const bool gifRuns = std::string(c.gif).rfind("scale=", 0) == 0;
        for (int run = 0; gifRuns && run < 3; ++run) {
            h.tools.push(writesOutput());
        }
        app.OnGIFExport(nullptr);
        waitForExportEnd(app);
        const auto& calls = h.tools.calls();
        std::string scale = calls.size() == gifCallsBefore + 3 ? scaleOf(calls.back().arguments)
                                                               : std::string("not run");
        EXPECT_EQ(outcome(scale), c.gif);

        // WebP with the same text in both size fields.
        alerts.clear();
        app.txtWebPLoops->setText("0");
        const std::size_t webpCallsBefore = h.tools.calls().size();
        if (std::string(c.webpSize) == "runs") {
            h.tools.push(writesWebp());
        }
        app.Generate_WebP(nullptr);
        waitForExportEnd(app);
        EXPECT_EQ(outcome(h.tools.calls().size() > webpCallsBefore ? "runs" : "not run"),
                  c.webpSize);

        // WebP with the text as the loop count and a usable size.
        alerts.clear();
        app.textGIFWidth->setText("320");
        app.textGIFHeigth->setText("240");
        app.txtWebPLoops->setText(text);
        const std::size_t loopCallsBefore = h.tools.calls().size();
        std::string argumentText;
        if (std::string(c.webpLoops).rfind("IDD_", 0) != 0) {
            h.tools.push(writesWebp(&argumentText));
        }
        app.Generate_WebP(nullptr);
        waitForExportEnd(app);
        std::string loops = h.tools.calls().size() > loopCallsBefore
                                ? argumentAfter(linesOf(argumentText), "-loop")
                                : std::string("not run");
        EXPECT_EQ(outcome(loops), c.webpLoops);
        EXPECT_FALSE(app.b_Export_In_Progress());
    }
}

// clang-format off
// What each corrupt setting does now:
// | setting                          | stored                    | now                            |
// |----------------------------------|---------------------------|--------------------------------|
// | how-to flag                      | "garbage"                 | 0 (no how-to), value kept      |
// | how-to flag                      | "\x01\x7f junk"           | 0, value kept                  |
// | how-to flag                      | "-7"                      | -7: counts as on (not 0)       |
// | how-to flag                      | "" (missing)              | 1, and "1" is stored           |
// | Help/AppHomePage                 | "not a url"               | nothing opened                 |
// | Help/AppHomePage                 | "javascript:alert(1)"     | nothing opened                 |
// | Help/AppHomePage                 | "file:///etc/passwd"      | nothing opened                 |
// | Help/AppHomePage                 | "   " (blank)             | the default address opens      |
// | Recording/MemoryBudgetMiB        | "lots", "-1", "0", 10^20  | the default budget; recording  |
// |                                  |                           | works                          |
// | the whole file                   | binary junk               | starts with the defaults       |
// clang-format on
TEST(BadInput, CorruptSettings) {
    struct Case {
        const char* name;
        std::string fileContent;
        std::int64_t howTo;
        const char* openedUrl;  // what Help > home page opens; "" for nothing
        bool defaultBudget;
    };
    const std::vector<Case> cases = {
        {"how-to garbage", "[General]\nBrellac_Tamsel_b_Show_Select_Region_How_To=garbage\n", 0,
         "https://vantelo.github.io/", true},
        {"how-to control bytes",
         "[General]\nBrellac_Tamsel_b_Show_Select_Region_How_To=\"\\x1\\x7f junk\"\n", 0,
         "https://vantelo.github.io/", true},
        {"how-to negative", "[General]\nBrellac_Tamsel_b_Show_Select_Region_How_To=-7\n", -7,
         "https://vantelo.github.io/", true},
        {"help not a url", "[Help]\nAppHomePage=not a url\n", 1, "", true},
        {"help javascript", "[Help]\nAppHomePage=javascript:alert(1)\n", 1, "", true},
        {"help file", "[Help]\nAppHomePage=file:///etc/passwd\n", 1, "", true},
        {"help blank", "[Help]\nAppHomePage=\"   \"\n", 1, "https://vantelo.github.io/", true},
        {"budget words", "[Recording]\nMemoryBudgetMiB=lots\n", 1, "https://vantelo.github.io/",
         true},
        {"budget negative", "[Recording]\nMemoryBudgetMiB=-1\n", 1, "https://vantelo.github.io/",
         true},
        {"budget zero", "[Recording]\nMemoryBudgetMiB=0\n", 1, "https://vantelo.github.io/", true},
        {"budget huge", "[Recording]\nMemoryBudgetMiB=99999999999999999999\n", 1,
         "https://vantelo.github.io/", true},
        {"binary junk", std::string("\x00\xff\xfe[\x01\x02]\n=\x80\x81\x00==\n[[[\n\xc3\x28", 20),
         1, "https://vantelo.github.io/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir settingsDir;
        const fs::path settingsFile = settingsDir.path() / "settings.ini";
        writeFile(settingsFile, c.fileContent);
        AppHarness harness(AppHarness::Options{.settingsFile = settingsFile});
        AppDelegate& app = harness.app();
        app.timerVideoRefresh->invalidate();
        app.timerdebug1Second->invalidate();
        EXPECT_EQ(app.captureChoice().b_Show_Select_Region_How_To(), c.howTo);
        EXPECT_TRUE(app.btnRecordRecord->isEnabled());

        app.OnMenuHelpAppHomePage(nullptr);
        if (std::string(c.openedUrl).empty()) {
            EXPECT_TRUE(harness.dialogs.openedUrls.empty());
        } else {
            ASSERT_EQ(harness.dialogs.openedUrls.size(), 1u);
            EXPECT_EQ(harness.dialogs.openedUrls[0].toString().toStdString(), c.openedUrl);
        }

        // A recording still runs, on a budget the garbage did not set.
        app.OnRecordRecord(nullptr);
        EXPECT_GE(app.recording().memoryBudgetBytes, 64u * 1024 * 1024);
        if (c.defaultBudget) {
            EXPECT_NE(app.recording().memoryBudgetBytes, std::numeric_limits<std::uint64_t>::max());
        }
        for (int k = 0; k < 3; ++k) {
            harness.screen.queueImage(solidImage(16, 16, {static_cast<std::uint8_t>(k * 60)}));
            app.TimerRefreshVideoRoutine();
            ASSERT_TRUE(waitUntil([&] { return !app.recording().frameDue.isDue(); }));
        }
        app.OnRecordStop(nullptr);
        ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }));
        EXPECT_TRUE(app.frameZeroExists());
        EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    }
}

// Start-up makes the working folders under the odd path, a recording's frames are written there,
// and both real encoders read them and write their images there.
TEST(BadInput, DocumentsFolderWithSpacesQuotesPercentAndNonAsciiLetters) {
    const std::string path = platform::findTool("ffmpeg", {}, "/usr/bin:/bin");
    if (path.empty() || platform::findTool("img2webp", {}, "/usr/bin:/bin").empty() ||
        platform::findTool("ffprobe", {}, "/usr/bin:/bin").empty()) {
        GTEST_SKIP() << "ffmpeg, ffprobe or img2webp not installed";
    }
    const std::string name = "Mes \"documents\" d'été 100%d %% Ünïcødé [x]";
    AppHarness harness(AppHarness::Options{.launch = false, .documentsName = name});
    harness.launch();
    AppDelegate& app = harness.app();
    app.timerVideoRefresh->invalidate();
    app.timerdebug1Second->invalidate();
    for (const QString& folder : {app.s_Output_Folder, app.s_Export_Folder, app.s_Pallete_Folder}) {
        EXPECT_TRUE(fs::is_directory(folder.toStdString())) << folder.toStdString();
        EXPECT_TRUE(folder.startsWith(QString::fromStdString(harness.documents().string())));
    }
    ASSERT_FALSE(app.sffmpegPath.isEmpty());

    app.OnRecordRecord(nullptr);
    for (int k = 0; k < 6; ++k) {
        harness.screen.queueImage(noiseImage(48, 32, static_cast<unsigned>(k)));
        app.TimerRefreshVideoRoutine();
        ASSERT_TRUE(waitUntil([&] { return !app.recording().frameDue.isDue(); }));
    }
    app.OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }, 30000));
    ASSERT_EQ(app.recording().frameWriteFailures, 0u);
    ASSERT_TRUE(fs::exists(app.framePath(5).toStdString()));

    app.selectTabViewItemAtIndex(2);
    app.recordingModel().set_u_Record_Current_FPS(5);
    app.timeline().setSelection({0, 6});  // the upper handle at the end: all six frames
    app.textGIFWidth->setText("48");
    app.textGIFHeigth->setText("32");
    app.txtWebPLoops->setText("3");
    const struct {
        const char* file;
        void (AppDelegate::*exporter)(QObject*);
    } exports[] = {{"out é %d.gif", &AppDelegate::OnGIFExport},
                   {"out é %d.webp", &AppDelegate::Generate_WebP}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.file);
        harness.dialogs.alerts.clear();
        const fs::path target = harness.documents() / e.file;
        harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target.string()));
        (app.*(e.exporter))(nullptr);
        waitForExportEnd(app);
        ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
        EXPECT_EQ(harness.dialogs.alerts[0].message, "IDD_SUCCESS")
            << harness.dialogs.alerts[0].informativeText.toStdString();
        EXPECT_GT(fs::file_size(target), 0u);
    }
    // The GIF as a decoder reads it: six frames of the recording's size.
    EXPECT_EQ(testsupport::probeVideo((harness.documents() / "out é %d.gif").string()), "48x32x6");
}

}  // namespace
