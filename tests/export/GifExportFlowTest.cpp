// The GIF export through the controller, with scripted encoders and dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>

#include "app/ui/Window_Progress.h"
#include "export/ExportController.h"
#include "export/ExportHarness.h"
#include "export/GifExportPlan.h"
#include "platform/qt/FilledInText.h"
#include "recording/RecordingModel.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

ino_t inode(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class GifExportFlow : public ::testing::Test {
  protected:
    // Runs 1 and 2 make their files; run 3 is `encode`.
    void scriptRuns(exporting::ScriptedRun encode) {
        h.tools.push(writesOutput());
        h.tools.push(writesOutput());
        h.tools.push(std::move(encode));
    }
    AppDelegate& app() { return h.app(); }
    std::vector<ScriptedDialogs::Alert>& alerts() { return h.harness.dialogs.alerts; }
    std::string chosen(const std::string& name) { return (h.harness.root / name).string(); }

    ExportHarness h;
};

TEST_F(GifExportFlow, RunsTheThreeEncodingsAndSavesWhereTheUserChose) {
    h.writeFrames(10, 12);
    h.select(10, 13);
    app().comboGIFFPS->setCurrentIndex(11);
    app().textGIFWidth->setText("400");
    app().textGIFHeigth->setText("300");
    scriptRuns(writesOutput());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("clip.gif")));

    h.exportGif();

    const std::string E = h.exportFolder(), P = h.paletteFolder();
    ASSERT_EQ(h.tools.calls().size(), 3u);
    const std::vector<Strings> expected = {
        {"-i", P + "/image%d.png", "-vf", "scale=640x480", P + "/output.mp4"},
        {"-i", P + "/output.mp4", "-vf", "scale=320:-1:flags=lanczos,palettegen",
         P + "/palette.png"},
        {"-f", "image2", "-framerate", "12", "-i", E + "/image%d.png", "-i", P + "/palette.png",
         "-filter_complex", "scale=400x300:flags=lanczos[x];[x][1:v]paletteuse", E + "/output.gif"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        EXPECT_EQ(h.tools.calls()[i].program, "/opt/encoders/ffmpeg");
        EXPECT_EQ(h.tools.calls()[i].arguments, expected[i]);
        // Every run leaves the interface free.
        EXPECT_TRUE(h.tools.calls()[i].monitored);
    }
    // The frames are linked, not copied: image k is frame 10 + k itself.
    for (int k = 0; k < 3; ++k) {
        std::string frame = app().framePath(10 + k).toStdString();
        EXPECT_EQ(inode(E + "/image" + std::to_string(k) + ".png"), inode(frame));
        EXPECT_EQ(inode(P + "/image" + std::to_string(k) + ".png"), inode(frame));
    }
    EXPECT_FALSE(fs::exists(E + "/image3.png"));

    ASSERT_EQ(h.harness.dialogs.savePanels.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.savePanels[0].title, "IDD_SAVE_GIF_TITLE");
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.startsWith("Vantelo 20"));
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].suggestedName.endsWith(".gif"));
    EXPECT_TRUE(h.harness.dialogs.savePanels[0].canCreateDirectories);
    EXPECT_EQ(readFile(chosen("clip.gif")), "encoded");
    EXPECT_FALSE(fs::exists(E + "/output.gif"));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");
    // The alert names where the image went (an untranslated key shows the path after it).
    EXPECT_EQ(
        alerts()[0].informativeText,
        filledInText(qtTrId("IDD_GIF_SAVED_AS"), {QString::fromStdString(chosen("clip.gif"))}));
    EXPECT_EQ(alerts()[0].button, "IDD_OPEN_FOLDER|IDD_COPY_TO_CLIPBOARD|IDD_CLOSE");
    EXPECT_TRUE(h.harness.dialogs.openedUrls.empty()) << "Close chosen";
    EXPECT_EQ(app().windowProgress, nullptr);
    EXPECT_FALSE(app().b_Export_In_Progress());
}

TEST_F(GifExportFlow, CopyToClipboardOnTheSuccessAlertPutsTheSavedFileThere) {
    h.writeFrames(10, 12);
    h.select(10, 13);
    scriptRuns(writesOutput());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("clip.gif")));
    h.harness.dialogs.chooseAnswers.push_back(1);  // Copy to Clipboard

    h.exportGif();

    ASSERT_EQ(alerts().size(), 1u);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(),
              QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(chosen("clip.gif")))});
    EXPECT_EQ(data->data(QStringLiteral("image/gif")), QByteArray("encoded"));
    EXPECT_TRUE(h.harness.dialogs.openedUrls.empty());
}

TEST_F(GifExportFlow, RefusesBadSelectionsAndSizesBeforeTouchingAnything) {
    struct Case {
        const char* name;
        std::uint64_t first, last;
        const char* width;
        const char* height;
        QString AppDelegate::*text;
    } const cases[] = {
        {"one frame", 10, 11, "320", "240", &AppDelegate::s_IDD_LOW_FRAME_NUMBER},
        {"two frames", 10, 12, "320", "240", &AppDelegate::s_IDD_LOW_FRAME_NUMBER},
        {"first past last", 12, 10, "320", "240", &AppDelegate::s_IDD_LOW_FRAME_NUMBER},
        {"height 0", 10, 13, "320", "0", &AppDelegate::s_IDD_INVALID_DIMENSION},
        {"empty width", 10, 13, "", "240", &AppDelegate::s_IDD_INVALID_DIMENSION},
        {"no number", 10, 13, "wide", "240", &AppDelegate::s_IDD_INVALID_DIMENSION},
    };
    h.writeFrames(10, 12);
    writeFile(h.exportFolder() + "/keep.png", "earlier");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().clear();
        h.select(c.first, c.last);
        app().textGIFWidth->setText(c.width);
        app().textGIFHeigth->setText(c.height);
        h.exportGif();
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
        EXPECT_EQ(alerts()[0].informativeText, app().*(c.text));
        EXPECT_TRUE(h.tools.calls().empty());
        EXPECT_TRUE(fs::exists(h.exportFolder() + "/keep.png"));
        EXPECT_EQ(app().windowProgress, nullptr);
    }
}

TEST_F(GifExportFlow, DurationEstimateIsAlwaysAUsableDivisor) {
    struct Case {
        std::uint64_t first, last, fps, expected;
    } const cases[] = {{0, 60, 12, 5}, {0, 61, 12, 6}, {0, 10, 0, 10}};
    app().textGIFHeigth->setText("0");  // stop after the estimate
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        app().recordingModel().set_u_Record_Current_Frame(c.last);
        h.select(c.first, c.last);
        app().recordingModel().set_u_Record_Current_FPS(c.fps);
        h.exportGif();
        EXPECT_EQ(app().i_Orig_Duration_in_Seconds(), c.expected);
    }
}

TEST_F(GifExportFlow, ProgressFollowsTheEncoderAndTheSheetCloses) {
    h.writeFrames(0, 60);
    app().comboGIFFPS->setCurrentIndex(11);
    h.select(0, 61);  // 61 frames at the GIF's 12 fps: ffmpeg's clock runs to 6 s
    std::vector<double> seen;
    bool sheetShown = false;
    auto sample = [&] {
        sheetShown = app().windowProgress != nullptr && app().windowProgress->isVisible();
        if (app().windowProgress) {
            seen.push_back(app().windowProgress->doubleValue());
        }
    };
    std::vector<double> barValues;
    h.tools.push(writesOutput({}, sample));
    h.tools.push(writesOutput({}, sample));
    h.tools.push(writesOutput({"frame=  10 time=00:00:01.00 bitrate", "no progress here",
                               "time=00:00:02.00 x time=00:00:03.00 y time=00:0"},
                              [&] {
                                  sample();
                                  QObject::connect(app().windowProgress->progressBar(),
                                                   &QProgressBar::valueChanged,
                                                   [&](int v) { barValues.push_back(v); });
                              }));
    h.tools.push(writesOutput());
    h.exportGif();
    EXPECT_TRUE(sheetShown);
    // Each palette run starts where the one before ended; the encode's last usable time is 3 s
    // of 6: half of its 95 %.
    EXPECT_EQ(seen, (std::vector<double>{0.0, 3.0, 5.0 + 95.0 * 0.5}));
    // The bar's last move, as the encode ends, is to its full length (100 % in 1/1000 units).
    ASSERT_FALSE(barValues.empty());
    EXPECT_EQ(barValues.back(), 100000);
    EXPECT_EQ(app().windowProgress, nullptr);
}

TEST_F(GifExportFlow, PaletteSampleHoldsTheFirstSixtyAndNumbersHaveNoGap) {
    struct Case {
        const char* name;
        std::uint64_t last;
        std::vector<std::uint64_t> missing;
        int exportCount, paletteCount;
    } const cases[] = {
        {"60 frames", 59, {}, 60, 60},     {"61 frames", 60, {}, 61, 60},
        {"100 frames", 99, {}, 100, 60},   {"an end past the recording", 100, {100}, 100, 60},
        {"frame 5 missing", 9, {5}, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.harness.app().RemoveAllContentInFolder(app().s_Output_Folder);
        h.writeFrames(0, c.last);
        for (std::uint64_t n : c.missing) {
            fs::remove(app().framePath(n).toStdString());
        }
        h.select(0, c.last + 1);
        scriptRuns(writesOutput());
        h.exportGif();
        auto count = [](const std::string& folder) {
            int n = 0;
            while (fs::exists(folder + "/image" + std::to_string(n) + ".png")) {
                ++n;
            }
            return n;
        };
        EXPECT_EQ(count(h.exportFolder()), c.exportCount);
        EXPECT_EQ(count(h.paletteFolder()), c.paletteCount);
        EXPECT_FALSE(fs::exists(h.paletteFolder() + "/image60.png"));
        if (!c.missing.empty() && c.missing[0] == 5) {
            EXPECT_EQ(readFile(h.exportFolder() + "/image5.png"), ExportHarness::frameBytes(6));
        }
    }
}

TEST_F(GifExportFlow, EncoderProblemsEndWithAClearErrorAndNoSavePanel) {
    struct Case {
        const char* name;
        std::vector<exporting::ScriptedRun> runs;
        QString text;
        std::size_t calls;
    };
    std::vector<Case> cases;
    // A tool that cannot start is worded for what stopped it.
    using exporting::StartFailure;
    cases.push_back({"not found", {cannotStart()}, qtTrId("IDD_TOOL_NOT_FOUND"), 1});
    cases.push_back({"not executable",
                     {cannotStart(StartFailure::NotExecutable)},
                     qtTrId("IDD_TOOL_NOT_EXECUTABLE"),
                     1});
    cases.push_back({"argument list too long",
                     {cannotStart(StartFailure::ArgumentListTooLong)},
                     qtTrId("IDD_TOOL_ARGUMENTS_TOO_LONG"),
                     1});
    cases.push_back(
        {"other", {cannotStart(StartFailure::Other)}, qtTrId("IDD_TOOL_NOT_STARTED"), 1});
    cases.push_back({"palette clip fails", {exitsWith(1)}, app().s_IDD_TOOL_FAILED, 1});
    cases.push_back({"palette not made", {writesOutput(), exitsWith(0)}, app().s_IDD_NO_OUTPUT, 2});
    cases.push_back({"GIF encoding fails",
                     {writesOutput(), writesOutput(), exitsWith(1)},
                     app().s_IDD_TOOL_FAILED,
                     3});
    h.writeFrames(0, 4);
    h.select(0, 4);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().clear();
        h.harness.dialogs.savePanels.clear();
        std::size_t before = h.tools.calls().size();
        for (auto& run : c.runs) {
            h.tools.push(std::move(run));
        }
        h.exportGif();
        EXPECT_EQ(h.tools.calls().size() - before, c.calls);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
        // Untranslated keys keep the tool's name visible after them.
        EXPECT_TRUE(alerts()[0].informativeText.startsWith(c.text));
        EXPECT_TRUE(alerts()[0].informativeText.contains("ffmpeg"));
        EXPECT_TRUE(h.harness.dialogs.savePanels.empty());
        EXPECT_EQ(app().windowProgress, nullptr);
        EXPECT_FALSE(app().b_Export_In_Progress());
    }
}

TEST_F(GifExportFlow, MissingEncoderIsNamedBeforeAnyWork) {
    h.writeFrames(0, 4);
    h.select(0, 4);
    app().sffmpegPath.clear();
    h.exportGif();
    EXPECT_TRUE(h.tools.calls().empty());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].informativeText, app().s_IDD_TOOL_MISSING + " (ffmpeg)");
}

// Frames that each last their own time: the encode reads them through a list that gives each its
// delay, the last one too.
TEST_F(GifExportFlow, FramesOfTheirOwnDurationsGoThroughAFrameList) {
    using std::chrono::milliseconds;
    h.writeFrames(0, 4);
    app().comboGIFFPS->setCurrentIndex(49);  // 50 fps
    scriptRuns(writesOutput());
    exporting::Exporter* ffmpeg = app().exporter().registry().chosen("gif", 0);
    ASSERT_EQ(ffmpeg->name(), "ffmpeg");
    const exporting::ExportJob job{
        {{0, milliseconds{100}}, {2, milliseconds{500}}, {3, milliseconds{60}}},
        5,
        {app().s_Output_Folder, app().s_Export_Folder, app().s_Pallete_Folder, app().sffmpegPath,
         app().simg2webpPath},
        app().exportTexts(),
        std::nullopt};
    ASSERT_EQ(ffmpeg->prepare(job), std::nullopt);
    std::optional<exporting::ExportResult> ended;
    ffmpeg->start([&](const exporting::ExportResult& result) { ended = result; });
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));

    EXPECT_EQ(ended->end, exporting::ExportResult::End::Produced);
    const std::string E = h.exportFolder(), P = h.paletteFolder();
    ASSERT_EQ(h.tools.calls().size(), 3u);
    EXPECT_EQ(h.tools.calls()[2].arguments, exporting::gifEncodeListArguments(E, P, {320, 240}, 6));
    EXPECT_EQ(readFile(E + "/frames.ffconcat"), exporting::gifFrameListText({10, 50, 6}));
    const std::uint64_t shown[] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(inode(E + "/image" + std::to_string(k) + ".png"),
                  inode(app().framePath(shown[k]).toStdString()));
    }
}

TEST_F(GifExportFlow, TranslatedTextsCarryTheDetails) {
    h.writeFrames(0, 4);
    h.select(0, 4);
    app().s_IDD_TOOL_FAILED = "The encoder “%1” stopped with an error (%2).";
    app().exporter().setTexts(app().exportTexts());
    scriptRuns(exitsWith(3));
    h.exportGif();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].informativeText,
              "The encoder “ffmpeg” stopped with an error (exited with status 3).");
}

TEST_F(GifExportFlow, SaveStepReplacesFilesNeverFolders) {
    h.writeFrames(0, 4);
    h.select(0, 4);

    // A file at the chosen path is replaced.
    writeFile(chosen("old.gif"), "old");
    scriptRuns(writesOutput());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("old.gif")));
    h.exportGif();
    EXPECT_EQ(readFile(chosen("old.gif")), "encoded");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_SUCCESS");

    // A folder at the chosen path is kept with its contents, and the user is told.
    alerts().clear();
    fs::create_directories(chosen("folder.gif"));
    writeFile(chosen("folder.gif") + "/inside", "mine");
    scriptRuns(writesOutput());
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(chosen("folder.gif")));
    h.exportGif();
    EXPECT_EQ(readFile(chosen("folder.gif") + "/inside"), "mine");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].message, "IDD_ERROR");
    EXPECT_TRUE(alerts()[0].informativeText.startsWith(app().s_IDD_MOVE_FAILED));
    EXPECT_TRUE(alerts()[0].informativeText.contains(QString::fromStdString(chosen("folder.gif"))));
    EXPECT_TRUE(fs::exists(h.exportFolder() + "/output.gif"));

    // Cancelled: no message, the GIF waits in the export folder.
    alerts().clear();
    scriptRuns(writesOutput());
    h.exportGif();
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(fs::exists(h.exportFolder() + "/output.gif"));
}

TEST_F(GifExportFlow, NoSecondExportWhileOneRuns) {
    h.writeFrames(0, 4);
    h.select(0, 4);
    std::size_t callsDuring = 0;
    scriptRuns(writesOutput({}, [&] {
        // The interface is live while the tools run: clicks can arrive here.
        app().OnGIFExport(nullptr);
        app().Generate_WebP(nullptr);
        app().OnMenuActionGIFExport(nullptr);
        callsDuring = h.tools.calls().size();
    }));
    h.exportGif();
    EXPECT_EQ(callsDuring, 3u);
    EXPECT_EQ(h.tools.calls().size(), 3u);
    EXPECT_TRUE(alerts().empty());

    // Once it is over, the next one starts (at another size, so it is encoded anew).
    app().textGIFWidth->setText("160");
    scriptRuns(writesOutput());
    app().OnMenuActionGIFExport(nullptr);
    h.waitForTheEnd();
    EXPECT_EQ(h.tools.calls().size(), 6u);
}

TEST_F(GifExportFlow, StaleOutputsDoNotBlockTheEncoder) {
    // ffmpeg without an overwrite switch refuses to replace a file; none may be left.
    h.writeFrames(0, 4);
    h.select(0, 4);
    std::vector<bool> outputExisted;
    auto checking = [&] {
        exporting::ScriptedRun run = writesOutput();
        run.effect = [&outputExisted](const exporting::ToolCall& call) {
            outputExisted.push_back(fs::exists(call.arguments.back()));
            writeFile(call.arguments.back(), "encoded");
        };
        return run;
    };
    writeFile(h.exportFolder() + "/output.gif", "stale");
    writeFile(h.paletteFolder() + "/palette.png", "stale");
    h.tools.push(checking());
    h.tools.push(checking());
    h.tools.push(checking());
    h.exportGif();
    EXPECT_EQ(outputExisted, (std::vector<bool>{false, false, false}));
}

}  // namespace

namespace {

TEST(GifExportSave, ToAnotherFileSystem) {
    struct stat here {
    }, shm{};
    testsupport::TempDir elsewhere;
    if (stat(elsewhere.str().c_str(), &here) != 0 || stat("/dev/shm", &shm) != 0 ||
        here.st_dev == shm.st_dev || access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no second writable file system";
    }
    testsupport::ExportHarness h;
    h.writeFrames(0, 4);
    h.select(0, 4);
    for (int i = 0; i < 3; ++i) {
        h.tools.push(testsupport::writesOutput());
    }
    std::string target = "/dev/shm/vantelo-export-" + std::to_string(getpid()) + ".gif";
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
    h.exportGif();
    EXPECT_EQ(testsupport::readFile(target), "encoded");
    std::filesystem::remove(target);
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_SUCCESS");
    EXPECT_FALSE(std::filesystem::exists(h.exportFolder() + "/output.gif"));
}

}  // namespace
