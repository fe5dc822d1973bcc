// The WebP export through the controller, with a scripted img2webp and dialogs.
#include <gtest/gtest.h>
#include <QLineEdit>

#include "export/ExportHarness.h"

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

TEST_F(WebpExportFlow, PassesTheFramesUpToTheFirstMissingOneAtTheRecordingsRate) {
    struct Case {
        const char* name;
        const char* loops;
        std::vector<std::uint64_t> present;
        std::vector<std::uint64_t> passed;
        const char* loopArgument;
    } const cases[] = {
        {"all present", "3", {12, 13, 14}, {12, 13, 14}, "3"},
        {"13 missing", "3", {12, 14}, {12}, "3"},
        {"last past the end", "0", {12, 13}, {12, 13}, "0"},
        {"empty loop text", "", {12, 13, 14}, {12, 13, 14}, "0"},
        {"number then word", "5 times", {12, 13, 14}, {12, 13, 14}, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app().RemoveAllContentInFolder(app().s_Output_Folder);
        for (std::uint64_t n : c.present) {
            writeFile(frame(n), "frame");
        }
        h.select(12, 14);
        app().txtWebPLoops->setText(c.loops);
        std::size_t before = h.tools.calls().size();
        h.tools.push(writesOutput());
        app().Generate_WebP(nullptr);
        ASSERT_EQ(h.tools.calls().size(), before + 1);
        const exporting::ToolCall& call = h.tools.calls().back();
        EXPECT_EQ(call.program, "/opt/encoders/img2webp");
        EXPECT_FALSE(call.monitored);
        // 12 fps: 83 ms a frame, before the first frame so it applies to all.
        Strings expected{"-loop", c.loopArgument, "-d", "83"};
        for (std::uint64_t n : c.passed) {
            expected.push_back(frame(n));
        }
        expected.insert(expected.end(), {"-o", h.outputFolder() + "/output.webp"});
        EXPECT_EQ(call.arguments, expected);
    }
}

TEST_F(WebpExportFlow, SavesWithASuccessAlert) {
    h.writeFrames(0, 3);
    h.select(0, 3);
    writeFile(h.exportFolder() + "/image0.png", "left from a GIF export");
    h.tools.push(writesOutput());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("a.webp")));
    app().Generate_WebP(nullptr);
    ASSERT_EQ(h.harness.dialogs.savePanels.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.savePanels[0].title, "Select a folder to save the WebP image");
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.startsWith("Vantelo 20"));
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.endsWith(".webp"));
    EXPECT_EQ(readFile(chosen("a.webp")), "encoded");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "Success");
    EXPECT_EQ(alerts()[0].informativeText, "Success");
    EXPECT_TRUE(fs::is_empty(h.exportFolder()));
    EXPECT_FALSE(app().b_Export_In_Progress);
}

TEST_F(WebpExportFlow, AStaleImageNeverPassesForANewOne) {
    h.writeFrames(0, 3);
    h.select(0, 3);
    writeFile(h.outputFolder() + "/output.webp", "from an earlier export");
    bool staleSeenByTool = true;
    exporting::ScriptedRun failing;
    failing.result.exitCode = 1;
    failing.effect = [&](const exporting::ToolCall& call) {
        staleSeenByTool = fs::exists(call.arguments.back());
    };
    h.tools.push(std::move(failing));
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("a.webp")));
    app().Generate_WebP(nullptr);
    EXPECT_FALSE(staleSeenByTool);
    EXPECT_FALSE(fs::exists(chosen("a.webp")));
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "Error");
    EXPECT_TRUE(alerts()[0].informativeText.startsWith(app().s_IDD_TOOL_FAILED));
}

TEST_F(WebpExportFlow, ChecksAndToolProblems) {
    struct Case {
        const char* name;
        std::uint64_t last;
        const char* width;
        bool haveTool;
        std::optional<exporting::ScriptedRun> run;
        QString AppDelegate::*text;
        bool toolCalled;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"two frames", 1, "320", true, {}, &AppDelegate::s_IDD_LOW_FRAME_NUMBER, false});
    cases.push_back({"width 0", 3, "0", true, {}, &AppDelegate::s_IDD_INVALID_DIMENSION, false});
    cases.push_back({"no img2webp", 3, "320", false, {}, &AppDelegate::s_IDD_TOOL_MISSING, false});
    cases.push_back(
        {"cannot start", 3, "320", true, cannotStart(), &AppDelegate::s_IDD_TOOL_MISSING, true});
    cases.push_back(
        {"no image made", 3, "320", true, exitsWith(0), &AppDelegate::s_IDD_NO_OUTPUT, true});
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
        app().Generate_WebP(nullptr);
        EXPECT_EQ(h.tools.calls().size() - before, c.toolCalled ? 1u : 0u);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "Error");
        EXPECT_TRUE(alerts()[0].informativeText.startsWith(app().*(c.text)));
        EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
    }
}

}  // namespace
