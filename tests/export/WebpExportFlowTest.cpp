// The WebP export through the controller, with a scripted img2webp and dialogs.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/qt/FilledInText.h"

#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/FrameProbe.h"
#include "export/WebpExportPlan.h"
#include "recording/RecordingModel.h"
#include "support/SyntheticFrames.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class WebpExportFlow : public ::testing::Test {
  protected:
    AppDelegate& app() { return h.app(); }
    std::vector<ScriptedDialogs::Alert>& alerts() { return h.harness.dialogs.alerts; }
    std::string frame(std::uint64_t n) { return app().framePath(n).toStdString(); }
    std::string chosen(const std::string& name) { return (h.harness.root / name).string(); }

    ExportHarness h;
};

TEST_F(WebpExportFlow, PassesTheUsableFramesAtTheRecordingsRateAndSaysWhatWasLeftOut) {
    struct Case {
        const char* name;
        const char* loops;
        std::vector<std::uint64_t> present;
        std::vector<std::uint64_t> passed;
        const char* loopArgument;
        int leftOut;  // frames the success alert says were left out, of the 4 selected
    } const cases[] = {
        {"all present", "3", {12, 13, 14, 15}, {12, 13, 14, 15}, "3", 0},
        {"13 missing", "3", {12, 14, 15}, {12, 14, 15}, "3", 1},
        {"last past the end", "0", {12, 13, 14}, {12, 13, 14}, "0", 0},
        {"empty loop text", "", {12, 13, 14, 15}, {12, 13, 14, 15}, "0", 0},
        {"number then word", "5 times", {12, 13, 14, 15}, {12, 13, 14, 15}, "5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().clear();
        app().RemoveAllContentInFolder(app().s_Output_Folder);
        for (std::uint64_t n : c.present) {
            writeFile(frame(n), ExportHarness::frameBytes(n));
        }
        app().recordingModel().set_u_Record_Current_Frame(c.present.back() + 1);
        h.select(12, 16);
        app().txtWebPLoops->setText(c.loops);
        std::size_t before = h.tools.calls().size();
        std::string argumentFile;
        h.tools.push(writesWebp(&argumentFile));
        h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("a.webp")));
        h.exportWebp();
        ASSERT_EQ(h.tools.calls().size(), before + 1);
        const exporting::ToolCall& call = h.tools.calls().back();
        EXPECT_EQ(call.program, "/opt/encoders/img2webp");
        EXPECT_TRUE(call.monitored);
        EXPECT_EQ(call.workingDirectory, h.outputFolder());
        // 12 fps: 83 or 84 ms a frame, spread so the durations add up to the clip's length;
        // a "-d" goes before each frame whose duration differs from the one before.
        const char* const durations[] = {"-d\n83\n", "-d\n84\n", "-d\n83\n", ""};
        std::string expected = std::string("-v\n-loop\n") + c.loopArgument + "\n";
        for (std::size_t k = 0; k < c.passed.size(); ++k) {
            expected += durations[k];
            expected +=
                QFileInfo(QString::fromStdString(frame(c.passed[k]))).fileName().toStdString() +
                "\n";
        }
        expected += "-o\noutput.webp\n";
        EXPECT_EQ(argumentFile, expected);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");
        QString expectedText =
            filledInText(qtTrId("IDD_WEBP_SAVED_OK"), {QString::fromStdString(chosen("a.webp"))});
        if (c.leftOut != 0) {
            expectedText += "\n\n" + filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"),
                                                  {QString::number(c.leftOut), "4"});
        }
        EXPECT_EQ(alerts()[0].informativeText, expectedText);
    }
}

// Frames that each last their own time: img2webp gets a "-d" for each.
TEST_F(WebpExportFlow, FramesOfTheirOwnDurationsKeepThem) {
    using std::chrono::milliseconds;
    h.writeFrames(12, 14);
    app().comboGIFFPS->setCurrentIndex(59);  // 60 fps
    std::string argumentFile;
    h.tools.push(writesWebp(&argumentFile));
    exporting::Exporter* webp = app().exporter().registry().chosen("webp", 0);
    const exporting::ExportJob job{
        {{12, milliseconds{100}}, {13, milliseconds{500}}, {14, milliseconds{40}}},
        15,
        {app().s_Output_Folder, app().s_Export_Folder, app().s_Pallete_Folder, app().sffmpegPath,
         app().simg2webpPath},
        app().exportTexts(),
        std::nullopt};
    ASSERT_EQ(webp->prepare(job), std::nullopt);
    std::optional<exporting::ExportResult> ended;
    webp->start([&](const exporting::ExportResult& result) { ended = result; });
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));

    EXPECT_EQ(ended->end, exporting::ExportResult::End::Produced);
    EXPECT_EQ(argumentFile,
              "-v\n-loop\n0\n-d\n100\nframe00000012.png\n-d\n500\nframe00000013.png\n-d\n40\n"
              "frame00000014.png\n-o\noutput.webp\n");
}

TEST_F(WebpExportFlow, SavesWithASuccessAlert) {
    h.writeFrames(0, 3);
    h.select(0, 3);
    writeFile(h.exportFolder() + "/image0.png", "left from a GIF export");
    h.tools.push(writesWebp());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("a.webp")));
    h.exportWebp();
    ASSERT_EQ(h.harness.dialogs.savePanels.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.savePanels[0].title, "IDD_SAVE_WEBP_TITLE");
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.startsWith("Vantelo 20"));
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.endsWith(".webp"));
    EXPECT_EQ(readFile(chosen("a.webp")), "encoded");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");
    // The alert names where the image went (an untranslated key shows the path after it).
    EXPECT_EQ(
        alerts()[0].informativeText,
        filledInText(qtTrId("IDD_WEBP_SAVED_OK"), {QString::fromStdString(chosen("a.webp"))}));
    EXPECT_TRUE(fs::is_empty(h.exportFolder()));
    EXPECT_FALSE(app().b_Export_In_Progress());
}

TEST_F(WebpExportFlow, AStaleImageNeverPassesForANewOne) {
    h.writeFrames(0, 3);
    h.select(0, 3);
    writeFile(h.outputFolder() + "/output.webp", "from an earlier export");
    bool staleSeenByTool = true;
    exporting::ScriptedRun failing;
    failing.result.exitCode = 1;
    failing.effect = [&](const exporting::ToolCall& call) {
        staleSeenByTool = fs::exists(call.workingDirectory + "/output.webp");
    };
    h.tools.push(std::move(failing));
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("a.webp")));
    h.exportWebp();
    EXPECT_FALSE(staleSeenByTool);
    EXPECT_FALSE(fs::exists(chosen("a.webp")));
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
    EXPECT_TRUE(alerts()[0].informativeText.startsWith(app().s_IDD_TOOL_FAILED));
}

TEST_F(WebpExportFlow, ChecksAndToolProblems) {
    struct Case {
        const char* name;
        std::uint64_t last;
        const char* width;
        bool haveTool;
        std::optional<exporting::ScriptedRun> run;
        QString text;
        bool toolCalled;
    };
    std::vector<Case> cases;
    cases.push_back({"two frames", 1, "320", true, {}, app().s_IDD_LOW_FRAME_NUMBER, false});
    cases.push_back({"width 0", 3, "0", true, {}, app().s_IDD_INVALID_DIMENSION, false});
    cases.push_back({"no img2webp", 3, "320", false, {}, app().s_IDD_TOOL_MISSING, false});
    cases.push_back(
        {"cannot start", 3, "320", true, cannotStart(), qtTrId("IDD_TOOL_NOT_FOUND"), true});
    cases.push_back({"no image made", 3, "320", true, exitsWith(0), app().s_IDD_NO_OUTPUT, true});
    h.writeFrames(0, 3);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().clear();
        h.select(0, c.last);
        app().textGIFWidth->setText(c.width);
        app().simg2webpPath = c.haveTool ? "/opt/encoders/img2webp" : "";
        if (c.run) {
            h.tools.push(std::move(*c.run));
        }
        std::size_t before = h.tools.calls().size();
        h.exportWebp();
        EXPECT_EQ(h.tools.calls().size() - before, c.toolCalled ? 1u : 0u);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
        EXPECT_TRUE(alerts()[0].informativeText.startsWith(c.text));
        EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    }
}

// Four real 64 x 48 frames, exported at half the size: img2webp cannot scale, so the frames are
// scaled first beside the frames, named in its argument list, and removed once it has run.
TEST_F(WebpExportFlow, AnotherSizeIsScaledBesideTheFramesForTheToolAndRemovedAfter) {
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(app().saveImage(testsupport::movingBarFrame(64, 48, n), app().framePath(n)));
    }
    h.recorded(4);
    h.select(0, 4);
    app().txtWebPLoops->setText("0");
    app().textGIFWidth->setText("32");
    app().textGIFHeigth->setText("24");
    auto scaled = [&](int k) { return h.outputFolder() + "/" + exporting::webpScaledFrameName(k); };
    std::string argumentFile;
    std::vector<std::optional<exporting::PixelSize>> sizesSeen;
    exporting::ScriptedRun run = writesWebp(&argumentFile);
    run.effect = [&, write = run.effect](const exporting::ToolCall& call) {
        for (int k = 0; k < 4; ++k) {
            sizesSeen.push_back(exporting::pngPixelSize(scaled(k)));
        }
        write(call);
    };
    h.tools.push(std::move(run));
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("half.webp")));
    h.exportWebp();

    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS") << alerts()[0].informativeText.toStdString();
    const exporting::PixelSize half{32, 24};
    EXPECT_EQ(sizesSeen, (std::vector<std::optional<exporting::PixelSize>>(4, half)));
    EXPECT_EQ(argumentFile,
              "-v\n-loop\n0\n-d\n83\nwebp-scaled00000000.png\n-d\n84\n"
              "webp-scaled00000001.png\n-d\n83\nwebp-scaled00000002.png\n"
              "webp-scaled00000003.png\n-o\noutput.webp\n");
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(fs::exists(scaled(k))) << scaled(k);
        EXPECT_TRUE(fs::exists(frame(k))) << "the recording's frames stay";
    }
}

TEST_F(WebpExportFlow, AFrameThatCannotBeScaledIsNamedAndNothingIsLeft) {
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(app().saveImage(testsupport::movingBarFrame(64, 48, n), app().framePath(n)));
    }
    // Whole enough for the check before the export, but its pixels cannot be decoded.
    std::string damaged = readFile(frame(2));
    damaged.replace(60, 40, std::string(40, 'x'));
    writeFile(frame(2), damaged);
    h.recorded(4);
    h.select(0, 4);
    app().textGIFWidth->setText("32");
    app().textGIFHeigth->setText("24");
    h.exportWebp();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].informativeText, filledInText(app().s_IDD_GIF_FRAME_UNREADABLE, {"3"}));
    EXPECT_TRUE(h.tools.calls().empty());
    EXPECT_EQ(app().windowProgress, nullptr);
    EXPECT_FALSE(app().b_Export_In_Progress());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(fs::exists(h.outputFolder() + "/" + exporting::webpScaledFrameName(k)));
    }
}

}  // namespace
