// An export while its tool runs: Cancel, quitting, frames left out, the size fields it reads.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/ui/Window_Progress.h"
#include "export/ExportHarness.h"
#include "platform/qt/FilledInText.h"
#include "region/CaptureChoice.h"
#include "region/CaptureMode.h"
#include "support/SyntheticFrames.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

exporting::ScriptedRun hangs() {
    exporting::ScriptedRun run;
    run.hangs = true;
    return run;
}

std::string scaleOf(const std::vector<std::string>& encode) {
    for (std::size_t i = 0; i + 1 < encode.size(); ++i) {
        if (encode[i] == "-filter_complex") {
            return encode[i + 1].substr(0, encode[i + 1].find(':'));
        }
    }
    return "none";
}

class ExportControl : public ::testing::Test {
  protected:
    AppDelegate& app() { return h.app(); }
    std::vector<ScriptedDialogs::Alert>& alerts() { return h.harness.dialogs.alerts; }
    std::string chosen(const std::string& name) { return (h.harness.root / name).string(); }
    std::string gif() { return h.exportFolder() + "/output.gif"; }

    // Starts a GIF export whose encode hangs after writing part of its file; returns once the
    // sheet shows and the encoder runs.
    void startHangingGif() {
        h.tools.push(writesOutput());
        h.tools.push(writesOutput());
        h.tools.push(hangs());
        const std::size_t before = h.tools.calls().size();
        app().OnGIFExport(nullptr);
        ASSERT_TRUE(waitUntil(
            [&] { return h.tools.calls().size() == before + 3 && h.tools.running() == 1; }));
        writeFile(gif(), "half a GIF");
        ASSERT_NE(app().windowProgress, nullptr);
        ASSERT_TRUE(app().windowProgress->isVisible());
        ASSERT_TRUE(app().windowProgress->btnCancel()->isVisible());
    }
    void expectFramesAsWritten(std::uint64_t last) {
        for (std::uint64_t n = 0; n <= last; ++n) {
            EXPECT_EQ(readFile(app().framePath(n).toStdString()), ExportHarness::frameBytes(n));
        }
    }

    ExportHarness h;
};

TEST_F(ExportControl, CancelEndsAHangingEncoderSilentlyAndTheNextExportWorks) {
    h.writeFrames(0, 4);
    h.select(0, 4);
    const struct {
        const char* name;
        std::function<void(Window_Progress&)> ask;
    } ways[] = {
        {"Cancel button", [](Window_Progress& w) { w.btnCancel()->click(); }},
        {"Escape",
         [](Window_Progress& w) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&w, &escape);
         }},
        {"window close", [](Window_Progress& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        alerts().clear();
        startHangingGif();
        way.ask(*app().windowProgress);
        ASSERT_TRUE(h.waitForTheEnd());
        EXPECT_EQ(h.tools.running(), 0);
        EXPECT_TRUE(alerts().empty());
        EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
        EXPECT_FALSE(fs::exists(gif())) << "the partial GIF stayed";
        EXPECT_EQ(app().windowProgress, nullptr);
        expectFramesAsWritten(4);
        EXPECT_FALSE(h.harness.exitStatus.has_value()) << "the app went on";
    }

    // Then an export runs to its end.
    for (int run = 0; run < 3; ++run) {
        h.tools.push(writesOutput());
    }
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("after.gif")));
    h.exportGif();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");
    EXPECT_EQ(readFile(chosen("after.gif")), "encoded");
}

TEST(ExportQuit, QuittingWhileTheEncoderRunsEndsItAndLeavesNoPartialFile) {
    const struct {
        const char* name;
        std::function<void(AppDelegate&)> quit;
    } ways[] = {
        {"menu Quit", [](AppDelegate& a) { a.OnMenuQuit(nullptr); }},
        {"Ctrl+Q on the progress window",
         [](AppDelegate& a) {
             QKeyEvent quit(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
             QCoreApplication::sendEvent(a.windowProgress.get(), &quit);
         }},
        {"main window closed", [](AppDelegate& a) { a.windowWillClose(); }},
        {"SIGTERM", [](AppDelegate& a) { a.applicationWillTerminate(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ExportHarness h;
        h.writeFrames(0, 4);
        h.select(0, 4);
        h.tools.push(writesOutput());
        h.tools.push(writesOutput());
        h.tools.push(hangs());
        h.app().OnGIFExport(nullptr);
        ASSERT_TRUE(
            waitUntil([&] { return h.tools.running() == 1 && h.tools.calls().size() == 3; }));
        const std::string gif = h.exportFolder() + "/output.gif";
        writeFile(gif, "half a GIF");
        way.quit(h.app());
        ASSERT_TRUE(waitUntil([&] { return h.harness.exitStatus.has_value(); }));
        EXPECT_EQ(*h.harness.exitStatus, 0);
        EXPECT_EQ(h.tools.running(), 0) << "the encoder outlived the app";
        EXPECT_FALSE(fs::exists(gif));
        EXPECT_TRUE(h.harness.dialogs.alerts.empty());
    }
}

TEST_F(ExportControl, FramesMissingOrCutShortAreCountedInTheEndingAlert) {
    h.writeFrames(0, 5);
    h.select(0, 6);
    fs::remove(app().framePath(2).toStdString());
    writeFile(app().framePath(4).toStdString(), "\x89PNG cut short");
    for (int run = 0; run < 3; ++run) {
        h.tools.push(writesOutput());
    }
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("gaps.gif")));
    h.exportGif();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");
    EXPECT_EQ(
        alerts()[0].informativeText,
        filledInText(qtTrId("IDD_GIF_SAVED_AS"), {QString::fromStdString(chosen("gaps.gif"))}) +
            "\n\n" + filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"2", "6"}));

    // A failing encode says it too.
    alerts().clear();
    h.tools.push(writesOutput());
    h.tools.push(exitsWith(1));
    h.exportGif();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
    EXPECT_TRUE(alerts()[0].informativeText.endsWith(
        filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {"2", "6"})));

    // Fewer than three usable frames: nothing runs.
    alerts().clear();
    fs::remove(app().framePath(0).toStdString());
    fs::remove(app().framePath(1).toStdString());
    const std::size_t before = h.tools.calls().size();
    h.exportGif();
    EXPECT_EQ(h.tools.calls().size(), before);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(alerts()[0].informativeText.startsWith(app().s_IDD_LOW_FRAME_NUMBER));
}

TEST_F(ExportControl, TheSaveShortcutAppliesASizeStillBeingTyped) {
    h.writeFrames(0, 4);
    h.select(0, 4);
    app().captureChoice().set_i_Type_Screen_Capture(
        static_cast<std::int64_t>(region::CaptureMode::Region));
    app().captureChoice().set_rect_Screen_Region({0, 0, 320, 80});
    app().selectTabViewItemAtIndex(2);
    app().radioGIFCustomDimension->setChecked(true);
    app().checkGIFKeepAspectRatio->setChecked(true);
    app().textGIFWidth->setText("240");
    app().textGIFHeigth->setText("60");
    const struct {
        QLineEdit* AppDelegate::*field;
        const char* typed;
        const char* scale;
    } cases[] = {{&AppDelegate::textGIFWidth, "480", "scale=480x120"},
                 {&AppDelegate::textGIFHeigth, "40", "scale=160x40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed, and the field still has the keyboard: no editingFinished yet.
        (app().*(c.field))->setText(c.typed);
        (app().*(c.field))->setModified(true);
        for (int run = 0; run < 3; ++run) {
            h.tools.push(writesOutput());
        }
        app().menuitemActionGIFExport->trigger();
        h.waitForTheEnd();
        ASSERT_GE(h.tools.calls().size(), 3u);
        EXPECT_EQ(scaleOf(h.tools.calls().back().arguments), c.scale);
    }
}

TEST_F(ExportControl, OriginalSizeComesFromTheRecordedFramesWhateverTheModeNow) {
    // Recorded full screen at 16:10; Region chosen since, with its own rectangle.
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(app().saveImage(movingBarFrame(64, 40, n), app().framePath(n)));
    }
    h.recorded(4);
    h.select(0, 3);
    app().captureChoice().set_i_Type_Screen_Capture(
        static_cast<std::int64_t>(region::CaptureMode::Region));
    app().captureChoice().set_rect_Screen_Region({0, 0, 320, 240});
    app().selectTabViewItemAtIndex(0);
    app().selectTabViewItemAtIndex(2);
    EXPECT_EQ(app().textGIFWidth->text(), "64");
    EXPECT_EQ(app().textGIFHeigth->text(), "40");

    // Custom with the aspect kept follows the frames' 16:10 too.
    app().radioGIFCustomDimension->setChecked(true);
    app().checkGIFKeepAspectRatio->setChecked(true);
    app().textGIFWidth->setText("32");
    app().OnGIFChangeWidth(nullptr);
    EXPECT_EQ(app().textGIFHeigth->text(), "20");

    app().radioGIFOriginalDimension->setChecked(true);
    EXPECT_EQ(app().textGIFWidth->text(), "64");
    for (int run = 0; run < 3; ++run) {
        h.tools.push(writesOutput());
    }
    h.exportGif();
    ASSERT_EQ(h.tools.calls().size(), 3u);
    EXPECT_EQ(scaleOf(h.tools.calls().back().arguments), "scale=64x40");
}

}  // namespace
