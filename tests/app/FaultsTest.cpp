// Faults the app must survive with nothing lost: encoders missing or killed, a full disk during the
// save pass, working folders swapped for files. Each ends with an alert and a usable app.
//
// clang-format off
// What each case does now:
// | fault                         | what the user gets                                          |
// |-------------------------------|-------------------------------------------------------------|
// | ffmpeg / img2webp not on PATH | Error IDD_TOOL_MISSING naming the tool, before any folder   |
// |                               | is emptied; the other export still works                    |
// | ffmpeg SIGKILLed in run 3     | Error IDD_TOOL_FAILED "killed by signal 9", sheet gone, no  |
// |                               | save panel (the partial GIF is never offered); next export  |
// |                               | succeeds                                                    |
// | disk full during the save     | pass ends on the Cut tab, Error IDD_FRAMES_NOT_WRITTEN with |
// | pass                          | "N of M" and the folder; written frames play; a new         |
// |                               | recording writes all its frames                             |
// | saving to another file system | export.GifExportSave.ToAnotherFileSystem and                |
// |                               | export.FileOps.MoveAcrossFileSystems (copy, then remove)    |
// | working folder is now a file  | Error IDD_FOLDER_NOT_USABLE naming it; the file (or what    |
// | or a link                     | the link points to) is kept;                                |
// |                               | an export that does not need that folder still works        |
// | working folder removed        | made again silently; the export works                       |
// | quit during the save pass     | tests/e2e/test_faults.sh                                    |
// | frames not written, then room | Try again writes only the unwritten frames from memory      |
// | memory budget reached         | recording ends, Error IDD_MEMORY_BUDGET_REACHED after the   |
// |                               | save pass; every frame so far on disk                       |
// | region with no width/height   | Error IDD_EMPTY_REGION at Record; nothing starts            |
// clang-format on
#include <gtest/gtest.h>
#include <unistd.h>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <array>
#include <atomic>
#include <csignal>

#include "app/ui/GatedTabWidget.h"
#include "app/ui/Window_Progress.h"
#include "export/ExportHarness.h"
#include "export/ProcessToolRunner.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "platform/desktop/ToolLookup.h"
#include "platform/qt/FilledInText.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/SyntheticFrames.h"
#include "support/TmpfsMount.h"
#include "support/Tools.h"
#include "trim/Timeline.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

constexpr int kToolLimitMs = 120000;

std::vector<fs::path> filesIn(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool isFrameFile(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.rfind("frame", 0) == 0 && path.extension() == ".png";
}

// Records `count` frames through the capture tick and presses Stop; returns once the pass ended.
bool recordAndStop(RecordingHarness& h, int count, int size, unsigned seed) {
    AppDelegate& app = h.app();
    app.selectTabViewItemAtIndex(0);
    app.OnRecordRecord(nullptr);
    for (int k = 0; k < count; ++k) {
        h.screen().queueImage(noiseImage(size, size, seed + static_cast<unsigned>(k)));
        if (!h.tick()) {
            return false;
        }
    }
    app.OnRecordStop(nullptr);
    return waitUntil([&] { return app.windowProgress == nullptr && !app.recording().frameWriter; },
                     30000);
}

// The Cut tab works with what is on disk: Play is offered and plays.
void expectCutTabPlays(AppDelegate& app) {
    EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
    ASSERT_TRUE(app.frameZeroExists());
    ASSERT_TRUE(app.btnCutPlay->isEnabled());
    app.OnCutPlay(nullptr);
    EXPECT_EQ(app.m_PlayStatus(), 1u);
    app.OnCutStop(nullptr);
    EXPECT_EQ(app.m_PlayStatus(), 0u);
}

TEST(Faults, EncoderNotOnPathIsNamedAndNothingIsEmptied) {
    struct Case {
        const char* name;
        bool ffmpegOnPath;
        bool gif;  // which export is tried
        const char* tool;
    } const cases[] = {
        {"no ffmpeg: GIF", false, true, "ffmpeg"},
        {"no img2webp: WebP", true, false, "img2webp"},
    };
    const std::string realFfmpeg = systemTool("ffmpeg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir bin;
        if (c.ffmpegOnPath) {
            if (realFfmpeg.empty()) {
                GTEST_SKIP() << "ffmpeg not installed";
            }
            fs::create_symlink(realFfmpeg, bin.path() / "ffmpeg");
        }
        exporting::ScriptedToolRunner tools;
        AppHarness harness(AppHarness::Options{.toolRunner = &tools,
                                               .pathVariable = QString::fromStdString(bin.str())});
        AppDelegate& app = harness.app();
        ASSERT_EQ(app.sffmpegPath.isEmpty(), !c.ffmpegOnPath);
        ASSERT_TRUE(app.simg2webpPath.isEmpty());
        for (int n = 0; n < 5; ++n) {
            writeFile(app.framePath(n).toStdString(), ExportHarness::frameBytes(n));
        }
        app.recordingModel().set_u_Record_Current_Frame(5);
        // Left by an earlier export: nothing may be emptied for an export that cannot run.
        const std::string keptGif = app.s_Export_Folder.toStdString() + "/output.gif";
        const std::string keptSample = app.s_Pallete_Folder.toStdString() + "/image0.png";
        writeFile(keptGif, "earlier");
        writeFile(keptSample, "earlier");
        app.timeline().setSelection({0, 4});
        app.selectTabViewItemAtIndex(2);
        app.textGIFWidth->setText("320");
        app.textGIFHeigth->setText("240");

        for (int attempt = 0; attempt < 2; ++attempt) {  // the second try is answered the same
            harness.dialogs.alerts.clear();
            c.gif ? app.OnGIFExport(nullptr) : app.Generate_WebP(nullptr);
            waitForExportEnd(app);
            ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
            EXPECT_EQ(harness.dialogs.alerts[0].message, "IDD_ERROR");
            EXPECT_EQ(harness.dialogs.alerts[0].informativeText.toStdString(),
                      filledInText(app.s_IDD_TOOL_MISSING, {c.tool}).toStdString());
            EXPECT_TRUE(tools.calls().empty());
            EXPECT_EQ(app.windowProgress, nullptr);
            EXPECT_FALSE(app.b_Export_In_Progress());
        }
        EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 5u);
        EXPECT_EQ(readFile(keptGif), "earlier");
        EXPECT_EQ(readFile(keptSample), "earlier");

        // Still usable: the tabs move, and the export whose tool is there runs.
        app.selectTabViewItemAtIndex(0);
        EXPECT_EQ(app.tabviewMain->currentIndex(), 0);
        app.selectTabViewItemAtIndex(2);
        app.textGIFWidth->setText("320");
        app.textGIFHeigth->setText("240");
        if (c.ffmpegOnPath) {
            harness.dialogs.alerts.clear();
            for (int run = 0; run < 3; ++run) {
                tools.push(writesOutput());
            }
            harness.dialogs.savePanelAnswers.push_back(
                QString::fromStdString((harness.root / "out.gif").string()));
            app.OnGIFExport(nullptr);
            waitForExportEnd(app);
            ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
            EXPECT_EQ(harness.dialogs.alerts[0].message, "IDD_SUCCESS")
                << harness.dialogs.alerts[0].informativeText.toStdString();
        }
    }
}

// The real runner; during a monitored run it kills the child once the encoder reports frames,
// when asked to. The tool is a wrapper that notes its pid and execs the real ffmpeg reading at
// the input's own rate, so the encode is still running when the kill comes.
class KillingRunner final : public exporting::ToolRunner {
  public:
    explicit KillingRunner(fs::path pidFile) : pidFile_(std::move(pidFile)) {}
    exporting::ToolResult run(const std::string& program,
                              const std::vector<std::string>& arguments) override {
        return real_.run(program, arguments);
    }
    std::unique_ptr<exporting::ToolRun> start(exporting::ToolRequest request,
                                              FinishHandler onFinished) override {
        const std::string output = request.arguments.back();
        request.onStandardError =
            [this, output, forward = std::move(request.onStandardError)](const std::string& bytes) {
                if (forward) {
                    forward(bytes);
                }
                // Every run reports this way now; only the GIF encode is the one to kill.
                if (killNext && !killed && output.ends_with("output.gif") &&
                    bytes.find("frame=") != std::string::npos) {
                    killed = true;
                    partialOutputAtKill = fs::exists(output);
                    const pid_t pid = static_cast<pid_t>(std::stol(readFile(pidFile_)));
                    ::kill(pid, SIGKILL);
                }
            };
        return real_.start(std::move(request), std::move(onFinished));
    }
    void endAll() override { real_.endAll(); }
    bool killNext = false;
    bool killed = false;
    bool partialOutputAtKill = false;

  private:
    fs::path pidFile_;
    exporting::ProcessToolRunner real_{kToolLimitMs};
};

TEST(Faults, FfmpegKilledDuringTheEncodeEndsWithAnErrorAndTheNextExportWorks) {
    const std::string ffmpeg = systemTool("ffmpeg");
    const std::string ffprobe = systemTool("ffprobe");
    if (ffmpeg.empty() || ffprobe.empty()) {
        GTEST_SKIP() << "ffmpeg or ffprobe not installed";
    }
    TempDir tools;
    const fs::path pidFile = tools.path() / "ffmpeg.pid";
    const fs::path wrapper = tools.path() / "ffmpeg";
    writeFile(wrapper,
              "#!/bin/sh\n"
              "case \"$*\" in *output.gif*) echo $$ > '" +
                  pidFile.string() + "'; exec '" + ffmpeg +
                  "' -re \"$@\" ;; esac\n"
                  "exec '" +
                  ffmpeg + "' \"$@\"\n");
    fs::permissions(wrapper, fs::perms::owner_all);

    KillingRunner runner(pidFile);
    ExportHarness h(&runner);
    AppDelegate& app = h.app();
    app.sffmpegPath = QString::fromStdString(wrapper.string());
    for (int n = 0; n < 8; ++n) {
        ASSERT_TRUE(app.saveImage(testsupport::movingBarFrame(64, 48, n), app.framePath(n)));
    }
    h.recorded(8);
    h.select(0, 8);
    app.recordingModel().set_u_Record_Current_FPS(2);
    app.textGIFWidth->setText("64");
    app.textGIFHeigth->setText("48");
    app.comboGIFFPS->setCurrentIndex(1);  // 2 fps: at the input's own rate the encode takes 4 s
    auto& alerts = h.harness.dialogs.alerts;

    runner.killNext = true;
    h.harness.dialogs.savePanelAnswers.push_back(
        QString::fromStdString((h.harness.root / "never.gif").string()));
    app.OnGIFExport(nullptr);
    waitForExportEnd(app);
    ASSERT_TRUE(runner.killed) << "the encoder ended before it could be killed";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(alerts[0].informativeText,
              filledInText(app.s_IDD_TOOL_FAILED, {"ffmpeg", "killed by signal 9"}));
    EXPECT_TRUE(h.harness.dialogs.savePanels.empty()) << "a partial GIF was offered for saving";
    EXPECT_EQ(app.windowProgress, nullptr);
    EXPECT_FALSE(app.b_Export_In_Progress());
    EXPECT_EQ(filesIn(h.outputFolder()).size(), 8u) << "the frames stay";
    // The case that matters: the killed encoder had already begun the GIF file.
    EXPECT_TRUE(runner.partialOutputAtKill);

    // The next export runs to the end and saves a whole GIF.
    alerts.clear();
    h.harness.dialogs.savePanelAnswers.clear();
    runner.killNext = false;
    // The wrapper reads in real time: a recording at 30 fps makes this encode short.
    app.recordingModel().set_u_Record_Current_FPS(30);
    app.comboGIFFPS->setCurrentIndex(29);
    const std::string target = (h.harness.root / "second.gif").string();
    h.harness.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
    app.OnGIFExport(nullptr);
    waitForExportEnd(app);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "IDD_SUCCESS") << alerts[0].informativeText.toStdString();
    EXPECT_EQ(probeVideo(target), "64x48x8");
}

// English wording, so the filled-in sentence can be checked as the user reads it.
const char* const kFramesNotWritten =
    "%1 of %2 frames could not be written to “%3”. The disk may be full.";

TEST(Faults, FramesThatCouldNotBeWrittenAreCountedForTheUser) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.recording().texts.s_IDD_FRAMES_NOT_WRITTEN = kFramesNotWritten;
    auto& alerts = h.harness.dialogs.alerts;
    // Every write from the fourth frame on fails, as on a disk that filled up.
    app.recording().writeFrame = [](const platform::Image& image, const std::string& path) {
        // ".../frameNNNNNNNN.png"
        if (std::stoul(path.substr(path.size() - 12, 8)) >= 3) {
            return false;
        }
        return framestore::saveImage(image, path, framestore::defaultPngEncoder());
    };
    ASSERT_TRUE(recordAndStop(h, 6, 16, 1));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(alerts[0].informativeText, "3 of 6 frames could not be written to “" +
                                             app.s_Output_Folder + "”. The disk may be full.");
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 3u);
    expectCutTabPlays(app);

    // A recording whose frames all reach the disk says nothing.
    alerts.clear();
    app.recording().writeFrame = nullptr;
    ASSERT_TRUE(recordAndStop(h, 4, 16, 50));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 4u);
}

// The disk had no room; the user frees some and takes Try again: the frames still in memory are
// written, only those, and the recording is whole on disk.
TEST(Faults, TryAgainWritesTheUnwrittenFramesOnceThereIsRoom) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.recording().texts.s_IDD_FRAMES_NOT_WRITTEN = kFramesNotWritten;
    auto& dialogs = h.harness.dialogs;
    // The first pass meets a full disk from frame 2 on; the retry finds room.
    std::array<std::atomic<int>, 6> writes{};
    std::atomic<int> writesSoFar = 0;
    app.recording().writeFrame = [&](const platform::Image& image, const std::string& path) {
        const auto frame = std::stoul(path.substr(path.size() - 12, 8));
        ++writes.at(frame);
        if (++writesSoFar <= 6 && frame >= 2) {
            return false;
        }
        return framestore::saveImage(image, path, framestore::defaultPngEncoder());
    };
    dialogs.askAnswers = {true};
    ASSERT_TRUE(recordAndStop(h, 6, 16, 3));
    ASSERT_EQ(dialogs.alerts.size(), 1u) << "asked once; nothing left to ask about after";
    EXPECT_EQ(dialogs.alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(dialogs.alerts[0].informativeText, "4 of 6 frames could not be written to “" +
                                                     app.s_Output_Folder +
                                                     "”. The disk may be full.");
    EXPECT_EQ(dialogs.alerts[0].button, qtTrId("IDD_TRY_AGAIN") + "|" + qtTrId("IDD_CLOSE"));
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 6u);
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    const int expected[] = {1, 1, 2, 2, 2, 2};
    for (std::size_t frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(writes.at(frame).load(), expected[frame]) << "frame " << frame;
    }
    expectCutTabPlays(app);
}

// The memory budget ends a recording: the user is told after the save pass, and every frame
// captured until then is on disk.
TEST(Faults, TheMemoryBudgetStopIsToldAndKeepsTheFrames) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    auto& alerts = h.harness.dialogs.alerts;
    app.selectTabViewItemAtIndex(0);
    app.OnRecordRecord(nullptr);
    for (unsigned k = 0; k < 3; ++k) {
        h.screen().queueImage(noiseImage(32, 32, 20 + k));
        ASSERT_TRUE(h.tick());
    }
    app.recording().memoryBudgetBytes = app.recordingModel().array_Images().memoryUsed() + 1;
    h.screen().queueImage(noiseImage(32, 32, 40));
    ASSERT_TRUE(h.tick());
    ASSERT_TRUE(waitUntil(
        [&] {
            return app.m_RecordStatus() == 0u && app.windowProgress == nullptr &&
                   !app.recording().frameWriter && !alerts.empty();
        },
        30000));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(alerts[0].informativeText,
              filledInText(qtTrId("IDD_MEMORY_BUDGET_REACHED"), {QString::number(0), "3"}));
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 3u);
    expectCutTabPlays(app);
}

// A region with no width or no height is refused at Record, with an alert; nothing starts.
TEST(Faults, AnEmptyRegionIsToldAndRecordsNothing) {
    const platform::RectF regions[] = {{100, 100, 0, 50}, {100, 100, 50, 0}, {0, 0, 0, 0}};
    for (const platform::RectF& region : regions) {
        RecordingHarness h;
        h.launch();
        AppDelegate& app = h.app();
        app.captureChoice().set_i_Type_Screen_Capture(1);
        app.captureChoice().set_rect_Screen_Region(region);
        app.OnRecordRecord(nullptr);
        ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
        EXPECT_EQ(h.harness.dialogs.alerts[0].informativeText, qtTrId("IDD_EMPTY_REGION"));
        EXPECT_EQ(app.m_RecordStatus(), 0u);
        EXPECT_TRUE(app.btnRecordRecord->isEnabled());
    }
}

TEST(Faults, DiskFullWhileStopWritesFrames) {
    RecordingHarness h;
    // The documents folder is a 2 MiB file system: twenty 256 × 256 noise frames (about 190 KiB
    // each as PNG) do not fit.
    TmpfsMount disk(h.harness.documents(), "size=2m,mode=0700");
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error();
    }
    h.launch();
    AppDelegate& app = h.app();
    app.recording().texts.s_IDD_FRAMES_NOT_WRITTEN = kFramesNotWritten;
    auto& alerts = h.harness.dialogs.alerts;

    constexpr int kFrames = 20;
    ASSERT_TRUE(recordAndStop(h, kFrames, 256, 7));
    const std::string folder = app.s_Output_Folder.toStdString();
    const std::vector<fs::path> files = filesIn(folder);
    // Nothing half-written stays behind to hold the space.
    for (const fs::path& file : files) {
        EXPECT_TRUE(isFrameFile(file)) << file;
    }
    const auto written = static_cast<std::uint64_t>(files.size());
    ASSERT_GT(app.recording().frameWriteFailures, 0u);
    ASSERT_GT(written, 0u);
    EXPECT_EQ(written + app.recording().frameWriteFailures, static_cast<std::uint64_t>(kFrames));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(alerts[0].informativeText,
              filledInText(kFramesNotWritten, {QString::number(app.recording().frameWriteFailures),
                                               QString::number(kFrames), app.s_Output_Folder}));
    // Every file there is a whole frame (the writers run in parallel, so which ones fit varies).
    for (const fs::path& file : files) {
        QImage frame(QString::fromStdString(file.string()));
        EXPECT_EQ(frame.size(), QSize(256, 256)) << file;
    }
    // Frame 0 marks a recording: when it was among the frames that did not fit, the Cut tab
    // rightly offers nothing to play; otherwise it plays what was written.
    if (app.frameZeroExists()) {
        expectCutTabPlays(app);
    } else {
        EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
        EXPECT_FALSE(app.btnCutPlay->isEnabled());
    }

    // A new recording empties the frame folder first, so it fits again.
    alerts.clear();
    ASSERT_TRUE(recordAndStop(h, 3, 256, 90));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    EXPECT_EQ(filesIn(folder).size(), 3u);
    expectCutTabPlays(app);
}

TEST(Faults, WorkingFolderReplacedBetweenTwoExports) {
    enum class Swap { ByFile, ByLink, Removed };
    struct Case {
        const char* name;
        QString AppDelegate::*folder;
        Swap swap;
        bool gifRuns;
        bool webpRuns;
    } const cases[] = {
        // The WebP's frame list goes into the export folder.
        {"export folder is a file", &AppDelegate::s_Export_Folder, Swap::ByFile, false, false},
        {"palette folder is a file", &AppDelegate::s_Pallete_Folder, Swap::ByFile, false, true},
        {"frame folder is a file", &AppDelegate::s_Output_Folder, Swap::ByFile, false, false},
        {"export folder removed", &AppDelegate::s_Export_Folder, Swap::Removed, true, true},
        // Emptied, it would take the user's photos with it.
        {"export folder is a link", &AppDelegate::s_Export_Folder, Swap::ByLink, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportHarness h;
        AppDelegate& app = h.app();
        auto& alerts = h.harness.dialogs.alerts;
        h.writeFrames(0, 4);
        h.select(0, 4);
        // Runs are scripted only for an export that is to start them.
        auto exportGif = [&](bool runs = true) {
            alerts.clear();
            for (int run = 0; runs && run < 3; ++run) {
                h.tools.push(writesOutput());
            }
            h.harness.dialogs.savePanelAnswers.push_back(
                QString::fromStdString((h.harness.root / "out.gif").string()));
            app.OnGIFExport(nullptr);
            waitForExportEnd(app);
        };
        exportGif();
        ASSERT_EQ(alerts.size(), 1u);
        ASSERT_EQ(alerts[0].message, "IDD_SUCCESS");

        const std::string path = (app.*(c.folder)).toStdString();
        fs::remove_all(path);
        const fs::path photo = h.harness.root / "holiday/photo.jpg";
        if (c.swap == Swap::ByFile) {
            writeFile(path, "the user's own file");
        } else if (c.swap == Swap::ByLink) {
            writeFile(photo, "the user's own file");
            fs::create_directory_symlink(photo.parent_path(), path);
        }
        const std::size_t callsBefore = h.tools.calls().size();
        exportGif(c.gifRuns);
        ASSERT_EQ(alerts.size(), 1u);
        if (c.gifRuns) {
            EXPECT_EQ(alerts[0].message, "IDD_SUCCESS");
            EXPECT_TRUE(fs::is_directory(path));
        } else {
            EXPECT_EQ(alerts[0].message, "IDD_ERROR");
            EXPECT_EQ(alerts[0].informativeText,
                      filledInText(app.s_IDD_FOLDER_NOT_USABLE, {app.*(c.folder)}));
            EXPECT_EQ(h.tools.calls().size(), callsBefore) << "no encoder was started";
            EXPECT_EQ(readFile(c.swap == Swap::ByLink ? photo : fs::path(path)),
                      "the user's own file");
            h.harness.dialogs.savePanelAnswers.clear();
        }
        EXPECT_EQ(app.windowProgress, nullptr);
        EXPECT_FALSE(app.b_Export_In_Progress());

        alerts.clear();
        if (c.webpRuns) {
            h.tools.push(writesWebp());
        }
        h.harness.dialogs.savePanelAnswers.push_back(
            QString::fromStdString((h.harness.root / "out.webp").string()));
        app.Generate_WebP(nullptr);
        waitForExportEnd(app);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, c.webpRuns ? "IDD_SUCCESS" : "IDD_ERROR");
        h.harness.dialogs.savePanelAnswers.clear();

        // Once the file is moved away, the folder is made again and the GIF export works.
        if (c.swap != Swap::Removed) {
            fs::remove(path);
            if (c.folder == &AppDelegate::s_Output_Folder) {
                fs::create_directories(path);
                h.writeFrames(0, 4);
            }
            exportGif();
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, "IDD_SUCCESS");
        }
    }
}

}  // namespace
