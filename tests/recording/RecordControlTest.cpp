#include <gtest/gtest.h>
#include <QAction>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Window_Progress.h"
#include "framestore/FrameFiles.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "recording/CompressedFrameList.h"
#include "recording/FrameWriter.h"
#include "recording/MemoryBudget.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "trim/CutController.h"

using namespace testsupport;
namespace fs = std::filesystem;

namespace {

// The colour of frame k in these tests.
Bgra colourOf(int k) {
    return {static_cast<std::uint8_t>(10 * k), static_cast<std::uint8_t>(200 - 10 * k), 77, 255};
}

std::vector<fs::path> frameFiles(const AppDelegate& app) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(app.s_Output_Folder.toStdString())) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct ControlState {
    bool fullScreen, region, record, pause, stop, frameRate;
};

void expectControls(AppDelegate& app, ControlState want) {
    const struct {
        QPushButton* button;
        QAction* item;
        bool enabled;
        const char* name;
    } rows[] = {
        {app.btnRecordFullScreen, app.menuitemActionRecordFullScreen, want.fullScreen, "full"},
        {app.btnRecordRegion, app.menuitemActionRecordRegion, want.region, "region"},
        {app.btnRecordRecord, app.menuitemActionRecordRecord, want.record, "record"},
        {app.btnRecordPause, app.menuitemActionRecordPause, want.pause, "pause"},
        {app.btnRecordStop, app.menuitemActionRecordStop, want.stop, "stop"},
        {app.btnRecordFPS, app.menuitemActionRecordFPS, want.frameRate, "fps"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.button->isEnabled(), row.enabled) << row.name << " button";
        EXPECT_EQ(row.item->isEnabled(), row.enabled) << row.name << " menu item";
    }
}

// Every bar value the save pass shows, from Stop to the end of the sheet.
struct ProgressLog {
    void watch(AppDelegate& app) {
        ASSERT_NE(app.windowProgress, nullptr);
        maximum = app.windowProgress->maxValue();
        values.push_back(app.windowProgress->doubleValue());
        Window_Progress* window = app.windowProgress.get();
        QObject::connect(window->progressBar(), &QProgressBar::valueChanged, window,
                         [this, window] { values.push_back(window->doubleValue()); });
    }
    double maximum = -1;
    std::vector<double> values;
};

TEST(RecordControl, RecordPauseRecordStopAppendsOnlyWhileRecordingAndWritesInOrder) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    // A leftover of an earlier recording goes when a new one starts.
    writeFile(app.framePath(7).toStdString(), "old");
    auto tickWith = [&](int colour) {
        h.screen().queueImage(solidImage(40, 30, colourOf(colour)));
        ASSERT_TRUE(h.tick());
    };

    // Recorded time: 0.4 s, a pause of 4.6 s, then 0.6 s: five frames in one second.
    auto clock = std::chrono::steady_clock::time_point{};
    app.recording().now = [&clock] { return clock; };
    using std::chrono::milliseconds;

    tickWith(0);
    EXPECT_EQ(app.recordingModel().array_Images().size(), 0u) << "stopped: nothing appended";
    app.OnRecordRecord(app.btnRecordRecord);
    EXPECT_EQ(app.m_RecordStatus(), 1u);
    EXPECT_FALSE(fs::exists(app.framePath(7).toStdString()));
    expectControls(app, {false, false, false, true, true, false});
    tickWith(1);
    tickWith(2);
    app.OnRecordRecord(app.btnRecordRecord);  // Record while recording changes nothing.
    EXPECT_EQ(app.recordingModel().array_Images().size(), 2u);

    // Redraws nobody asked a tick for: expose, resize, hover. They draw but capture nothing.
    const auto drawingsBefore = app.viewRecordPreview->drawings();
    app.viewRecordPreview->repaint();
    app.window->resize(app.window->width() + 40, app.window->height() + 30);
    ASSERT_TRUE(waitUntil([&] { return app.viewRecordPreview->drawings() > drawingsBefore + 1; }));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(app.viewRecordPreview, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(app.viewRecordPreview, &leave);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.recordingModel().array_Images().size(), 2u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 2u);
    EXPECT_TRUE(app.viewRecordPreview->testAttribute(Qt::WA_OpaquePaintEvent));

    clock += milliseconds(400);
    app.OnRecordPause(app.btnRecordPause);
    EXPECT_EQ(app.m_RecordStatus(), 2u);
    expectControls(app, {false, false, true, false, true, false});
    app.TimerDebug1SecondRoutine();  // a paused second counts nothing
    tickWith(3);
    EXPECT_EQ(app.recordingModel().array_Images().size(), 2u);
    EXPECT_EQ(app.recordingModel().u_number_of_seconds(), 0u);

    clock += milliseconds(4600);
    app.OnRecordRecord(app.btnRecordRecord);  // resume: nothing reset
    tickWith(4);
    tickWith(5);
    tickWith(6);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 5u);
    EXPECT_EQ(app.recordingModel().i_debug_number_of_view_refresh(), 5u);
    app.TimerDebug1SecondRoutine();
    EXPECT_EQ(app.recordingModel().i_Actual_FPS_while_Recording(), 5);
    EXPECT_EQ(app.recordingModel().u_number_of_seconds(), 1u);

    clock += milliseconds(600);
    app.OnRecordStop(app.btnRecordStop);
    EXPECT_EQ(app.m_RecordStatus(), 0u);
    EXPECT_EQ(app.captureChoice().u_FPS(), 5u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_FPS(), 5u);
    expectControls(app, {false, false, false, false, false, false});
    ProgressLog progress;
    progress.watch(app);
    EXPECT_EQ(progress.maximum, 5.0);
    ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }));

    EXPECT_EQ(progress.values, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    const auto files = frameFiles(app);
    ASSERT_EQ(files.size(), 5u);
    const int expectedColours[] = {1, 2, 4, 5, 6};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(files[k], fs::path(app.framePath(k).toStdString()));
        QImage frame(QString::fromStdString(files[k].string()));
        ASSERT_EQ(frame.size(), QSize(40, 30));
        EXPECT_TRUE(pixelOf(frame, 20, 15) == colourOf(expectedColours[k]));
    }
    app.selectTabViewItemAtIndex(0);
    expectControls(app, {true, true, true, false, false, true});
}

TEST(RecordControl, StopWithoutFramesEndsAtOnceOnTheCutTab) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.OnRecordRecord(nullptr);
    app.OnRecordStop(nullptr);
    EXPECT_EQ(app.windowProgress, nullptr);
    EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
    EXPECT_TRUE(frameFiles(app).empty());
    EXPECT_GE(app.recordingModel().u_Record_Current_FPS(), 1u)
        << "no tick fell inside the recording";
    EXPECT_FALSE(app.recordingModel().recordState().savePassRunning());
}

// A write that waits for the test, so the save pass can be caught running.
struct HeldWrites {
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    recording::FrameWriter::WriteFrame writer() {
        return [this](const platform::Image& image, const std::string& path) {
            started++;
            while (!release) {
                std::this_thread::yield();
            }
            return framestore::saveImage(image, path, framestore::defaultPngEncoder());
        };
    }
};

TEST(RecordControl, NothingStartsOrChangesWhileTheSavePassRuns) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    HeldWrites held;
    app.recording().writeFrame = held.writer();
    app.OnRecordRecord(nullptr);
    for (int k = 0; k < 3; ++k) {
        h.screen().queueImage(solidImage(16, 16, colourOf(k)));
        ASSERT_TRUE(h.tick());
    }
    app.OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil([&] { return held.started > 0; }));
    const std::uint64_t rate = app.captureChoice().u_FPS();

    app.OnRecordRecord(nullptr);
    app.OnMenuActionRecordRecord(nullptr);
    app.OnRecordPause(nullptr);
    app.OnRecordStop(nullptr);
    app.OnRecordFPS(nullptr);  // would block in its dialog if it opened
    h.screen().queueImage(solidImage(16, 16, colourOf(9)));
    ASSERT_TRUE(h.tick());
    EXPECT_EQ(app.m_RecordStatus(), 0u);
    EXPECT_EQ(app.recordingModel().array_Images().size(), 3u);
    EXPECT_EQ(app.captureChoice().u_FPS(), rate);
    EXPECT_NE(app.windowProgress, nullptr);
    expectControls(app, {false, false, false, false, false, false});

    held.release = true;
    ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }));
    EXPECT_EQ(frameFiles(app).size(), 3u);
    EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
}

TEST(RecordControl, AFailedWriteIsCountedAndThePassGoesOn) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.recording().writeFrame = [](const platform::Image& image, const std::string& path) {
        if (path.find("frame00000001.png") != std::string::npos) {
            return false;
        }
        return framestore::saveImage(image, path, framestore::defaultPngEncoder());
    };
    app.OnRecordRecord(nullptr);
    for (int k = 0; k < 4; ++k) {
        h.screen().queueImage(solidImage(16, 16, colourOf(k)));
        ASSERT_TRUE(h.tick());
    }
    app.OnRecordStop(nullptr);
    ProgressLog progress;
    progress.watch(app);
    ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }));
    EXPECT_EQ(progress.values, (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(app.recording().frameWriteFailures, 1u);
    EXPECT_EQ(frameFiles(app).size(), 3u);
    EXPECT_FALSE(fs::exists(app.framePath(1).toStdString()));
}

TEST(RecordControl, MemoryBudgetStopsTheRecordingAsStopWouldKeepingEveryFrame) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.settings().setValue(QLatin1String(recording::kMemoryBudgetKey), QStringLiteral("1"));
    app.OnRecordRecord(nullptr);
    EXPECT_EQ(app.recording().memoryBudgetBytes, 1024u * 1024u);
    // 256 KiB frames that do not compress: the budget holds at most four.
    for (unsigned k = 0; k < 12 && app.m_RecordStatus() == 1; ++k) {
        h.screen().queueImage(noiseImage(256, 256, k));
        ASSERT_TRUE(h.tick());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(app.m_RecordStatus(), 0u) << "stopped by itself";
    ASSERT_TRUE(waitUntil([&] { return app.windowProgress == nullptr; }));
    const std::uint64_t captured = app.recordingModel().u_Record_Current_Frame();
    EXPECT_GE(captured, 1u);
    EXPECT_LE(captured, 4u);
    EXPECT_EQ(app.recordingModel().array_Images().size(), captured);
    EXPECT_EQ(frameFiles(app).size(), captured);
    EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
    app.selectTabViewItemAtIndex(0);
    expectControls(app, {true, true, true, false, false, true});
}

// A new recording is shown whole, whatever part of the last one was selected, and the readout
// speaks of it alone.
TEST(RecordControl, ANewRecordingIsSelectedWhole) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    auto recordAndStop = [&](int frames) {
        app.selectTabViewItemAtIndex(0);
        app.OnRecordRecord(nullptr);
        for (int k = 0; k < frames; ++k) {
            h.screen().queueImage(solidImage(40, 30, colourOf(k % 20)));
            ASSERT_TRUE(h.tick());
        }
        app.OnRecordStop(nullptr);
        ASSERT_TRUE(waitUntil(
            [&] { return app.windowProgress == nullptr && !app.recording().frameWriter; }, 30000));
        ASSERT_EQ(app.tabviewMain->currentIndex(), 1);
    };
    recordAndStop(10);
    app.cut().setPercents({20.0f, 30.0f});
    EXPECT_EQ(app.cut().updateSelectionFrames().uFirstFrame, 2u);

    recordAndStop(20);
    EXPECT_EQ(app.timeline().f_Cut_Percent_Menor(), 0.0f);
    EXPECT_EQ(app.timeline().f_Cut_Percent_Maior(), 100.0f);
    EXPECT_EQ(app.cut().updateSelectionFrames().uFirstFrame, 0u);
    const QString readout =
        app.window->findChild<QLabel*>(QStringLiteral("labelTrimReadout"))->text();
    EXPECT_FALSE(readout.isEmpty());
    EXPECT_FALSE(readout.contains(QLatin1Char('\n'))) << readout.toStdString();
}

// The frame folder swapped for a link while the app runs: the save pass writes into the folder
// checked at start-up, wherever it went, and nothing into what the link points to.
TEST(RecordControl, AFrameFolderSwappedForALinkReceivesNoFrame) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.OnRecordRecord(nullptr);
    for (int k = 0; k < 3; ++k) {
        h.screen().queueImage(solidImage(40, 30, colourOf(k)));
        ASSERT_TRUE(h.tick());
    }
    const fs::path frames = app.s_Output_Folder.toStdString();
    const fs::path moved = h.harness.root / "moved";
    const fs::path photos = h.harness.root / "photos";
    fs::create_directories(photos);
    writeFile(photos / "photo.jpg", "the user's own file");
    fs::rename(frames, moved);
    fs::create_directory_symlink(photos, frames);

    app.OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return app.windowProgress == nullptr && !app.recording().frameWriter; }, 30000));
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    std::vector<std::string> inPhotos;
    for (const auto& entry : fs::directory_iterator(photos)) {
        inPhotos.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(inPhotos, std::vector<std::string>{"photo.jpg"});
    for (std::uint64_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(fs::is_regular_file(moved / framestore::frameFileName(k))) << k;
    }
}

}  // namespace
