// Record from outside the Record tab (a later start, the tray, the menu, a start delay running
// out) does what Record on the Record tab does, or is refused with the reason and changes
// nothing: the real controller and window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>

#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "export/ExportSettings.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "platform/desktop/SingleInstance.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordPermission.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "recording/ScreenShareFlow.h"
#include "recording/StartDelay.h"
#include "region/CaptureChoice.h"
#include "trim/CutController.h"

namespace {

using namespace testsupport;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using recording::RecordStatus;

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A launched app that has made a recording of three frames and shows it on the Cut tab.
struct RecordedApp {
    RecordedApp() {
        h.launch();
        recordFrames(3);
        app().OnRecordStop(nullptr);
        waitUntil([&] { return !app().recordingModel().recordState().savePassRunning(); });
    }
    AppDelegate& app() { return h.app(); }
    void recordFrames(int count) {
        if (app().recordingModel().recordState().status() != RecordStatus::Recording) {
            app().OnRecordRecord(nullptr);
        }
        for (int k = 0; k < count; ++k) {
            h.screen().queueImage(noiseImage(32, 24, static_cast<unsigned>(++seed)));
            h.tick();
        }
    }
    MainTab tab() { return static_cast<MainTab>(app().tabviewMain->currentIndex()); }
    std::set<std::string> frameFiles() { return filesIn(app().s_Output_Folder.toStdString()); }
    std::set<std::string> journals() { return filesIn(h.harness.stateFolder()); }

    RecordingHarness h;
    int seed = 0;
};

// What Record on the Record tab does: the Record tab is shown, the capture timers run, and the
// ticks append frames.
void expectRecordingOnTheRecordTab(RecordedApp& r) {
    EXPECT_EQ(r.tab(), MainTab::Record);
    EXPECT_EQ(r.app().timeline().playStatus(), trim::PlayStatus::Stopped);
    EXPECT_EQ(r.app().recordingModel().recordState().status(), RecordStatus::Recording);
    EXPECT_TRUE(r.app().timerVideoRefresh->isActive()) << "no capture tick runs";
    EXPECT_TRUE(r.app().timerdebug1Second->isActive());
    r.recordFrames(2);
    EXPECT_EQ(r.app().recordingModel().array_Images().size(), 2u);
}

TEST(RecordFromAnywhere, TakesTheRecordTabEndingPlaybackAndRecordsRealFrames) {
    const struct {
        const char* name;
        void (*record)(AppDelegate& app);
    } paths[] = {
        {"a later start", [](AppDelegate& app) { app.runRemoteCommand("record"); }},
        {"the menu", [](AppDelegate& app) { app.OnMenuActionRecordRecord(nullptr); }},
        {"anywhere", [](AppDelegate& app) { EXPECT_TRUE(app.recordFromAnywhere().isEmpty()); }},
    };
    const struct {
        const char* name;
        MainTab tab;
        trim::PlayStatus play;
    } places[] = {{"Cut", MainTab::Cut, trim::PlayStatus::Stopped},
                  {"Cut while playing", MainTab::Cut, trim::PlayStatus::Playing},
                  {"Cut while paused", MainTab::Cut, trim::PlayStatus::Paused},
                  {"Save", MainTab::GIF, trim::PlayStatus::Stopped}};
    for (const auto& path : paths) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(path.name) + " from " + place.name);
            RecordedApp r;
            r.app().selectTab(place.tab);
            if (place.play != trim::PlayStatus::Stopped) {
                r.app().OnCutPlay(nullptr);
            }
            if (place.play == trim::PlayStatus::Paused) {
                r.app().OnCutPause(nullptr);
            }
            ASSERT_EQ(r.app().timeline().playStatus(), place.play);
            ASSERT_EQ(r.tab(), place.tab);
            path.record(r.app());
            expectRecordingOnTheRecordTab(r);
        }
    }
}

// The reasons Record is refused, each from the Cut tab showing a recording: the answer says why
// and nothing changes, least of all the recording on disk and its journal.
TEST(RecordFromAnywhere, ARefusedRecordSaysWhyAndChangesNothing) {
    const struct {
        const char* name;
        void (*arrange)(RecordedApp& r);
        QString (*expected)(RecordedApp& r);
    } cases[] = {
        {"an export runs",
         [](RecordedApp& r) { r.app().exportSettings().set_b_Export_In_Progress(true); },
         [](RecordedApp&) { return qtTrId(recording::kRecordRefusedExportingKey); }},
        {"the source is gone",
         [](RecordedApp& r) {
             r.h.screen().setUnavailableReason({"IDD_SCREEN_X11_LOST"});
             r.app().recording().checkScreenSource();
         },
         [](RecordedApp&) { return qtTrId("IDD_SCREEN_X11_LOST"); }},
        {"the region is empty",
         [](RecordedApp& r) {
             r.app().captureChoice().set_i_Type_Screen_Capture(1);
             r.app().captureChoice().set_rect_Screen_Region({100, 100, 0, 40});
         },
         [](RecordedApp&) { return qtTrId("IDD_EMPTY_REGION"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedApp r;
        ASSERT_EQ(r.tab(), MainTab::Cut);
        const std::set<std::string> frames = r.frameFiles();
        const std::set<std::string> journals = r.journals();
        ASSERT_EQ(frames.size(), 3u);
        c.arrange(r);
        const std::size_t alerts = r.h.harness.dialogs.alerts.size();

        EXPECT_EQ(r.app().refusalOfRemoteCommand("record"), c.expected(r));
        r.app().runRemoteCommand("record");
        EXPECT_EQ(r.app().recordFromAnywhere(), c.expected(r));
        EXPECT_EQ(r.h.harness.dialogs.alerts.size(), alerts) << "a later start is answered";

        EXPECT_EQ(r.tab(), MainTab::Cut);
        EXPECT_EQ(r.app().recordingModel().recordState().status(), RecordStatus::Stopped);
        EXPECT_EQ(r.app().recordingModel().array_Images().size(), 3u);
        EXPECT_EQ(r.frameFiles(), frames);
        EXPECT_EQ(r.journals(), journals);
    }
}

TEST(RecordFromAnywhere, IsRefusedWhileAWindowWaitsForAnAnswer) {
    RecordedApp r;
    QDialog dialog(r.app().window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    EXPECT_EQ(r.app().recordFromAnywhere(), qtTrId(recording::kRecordRefusedDialogKey));
    EXPECT_EQ(r.frameFiles().size(), 3u);
    dialog.hide();
    EXPECT_TRUE(r.app().recordFromAnywhere().isEmpty());
    expectRecordingOnTheRecordTab(r);
}

TEST(RecordFromAnywhere, IsRefusedWhileRecordingOrWhileTheFramesAreWritten) {
    RecordedApp r;
    r.app().selectTab(MainTab::Record);
    r.recordFrames(2);
    EXPECT_EQ(r.app().refusalOfRemoteCommand("record"),
              qtTrId(recording::kRecordRefusedRecordingKey));

    // The save pass of that recording, held at its first frame.
    std::atomic<bool> release = false;
    r.app().recording().writeFrame = [&release](const platform::Image& image,
                                                const std::string& path) {
        while (!release) {
            std::this_thread::yield();
        }
        return framestore::saveImage(image, path, framestore::defaultPngEncoder());
    };
    r.app().OnRecordStop(nullptr);
    ASSERT_TRUE(r.app().recordingModel().recordState().savePassRunning());
    EXPECT_EQ(r.app().recordFromAnywhere(), qtTrId(recording::kRecordRefusedSavingKey));
    r.app().runRemoteCommand("record");
    release = true;
    ASSERT_TRUE(
        waitUntil([&] { return !r.app().recordingModel().recordState().savePassRunning(); }));
    EXPECT_EQ(r.frameFiles().size(), 2u) << "the pass wrote every frame of its recording";
    EXPECT_EQ(r.tab(), MainTab::Cut);
}

// Pause and Stop from outside need a recording to pause or stop.
TEST(RecordFromAnywhere, PauseAndStopFromOutsideSayWhenNothingRecords) {
    RecordedApp r;
    const QString notRecording = qtTrId(recording::kNotRecordingKey);
    EXPECT_EQ(r.app().refusalOfRemoteCommand("pause"), notRecording);
    EXPECT_EQ(r.app().refusalOfRemoteCommand("stop"), notRecording);
    EXPECT_TRUE(r.app().refusalOfRemoteCommand("activate").isEmpty());
    EXPECT_FALSE(r.app().refusalOfRemoteCommand("format disk").isEmpty());
    r.app().runRemoteCommand("record");
    EXPECT_TRUE(r.app().refusalOfRemoteCommand("pause").isEmpty());
    EXPECT_TRUE(r.app().refusalOfRemoteCommand("stop").isEmpty());
}

// A countdown belongs to the Record tab: leaving it cancels the countdown, and one that runs
// out is a Record like any other, checked the same way.
TEST(RecordFromAnywhere, LeavingTheRecordTabCancelsTheStartDelay) {
    RecordedApp r;
    recording::StartDelay& delay = r.app().recording().startDelay();
    delay.setSeconds(3);
    r.app().selectTab(MainTab::Record);
    r.app().OnRecordRecord(nullptr);
    ASSERT_TRUE(delay.counting());
    delay.tick();
    r.app().selectTab(MainTab::Cut);
    EXPECT_FALSE(delay.counting());
    for (int second = 0; second < 3; ++second) {
        delay.tick();
    }
    EXPECT_EQ(r.tab(), MainTab::Cut);
    EXPECT_EQ(r.app().recordingModel().recordState().status(), RecordStatus::Stopped);
    EXPECT_EQ(r.frameFiles().size(), 3u);

    // Run out while Record is not allowed: nothing starts, and an alert says why.
    r.app().selectTab(MainTab::Record);
    r.app().OnRecordRecord(nullptr);
    ASSERT_TRUE(delay.counting());
    r.app().captureChoice().set_i_Type_Screen_Capture(1);
    r.app().captureChoice().set_rect_Screen_Region({0, 0, 0, 0});
    const std::size_t alerts = r.h.harness.dialogs.alerts.size();
    for (int second = 0; second < 3; ++second) {
        delay.tick();
    }
    EXPECT_EQ(r.app().recordingModel().recordState().status(), RecordStatus::Stopped);
    ASSERT_EQ(r.h.harness.dialogs.alerts.size(), alerts + 1);
    EXPECT_EQ(r.h.harness.dialogs.alerts.back().informativeText, qtTrId("IDD_EMPTY_REGION"));
    EXPECT_EQ(r.frameFiles().size(), 3u);
}

// A later start's --record, through the socket as the app wires it: refused with why, or done.
TEST(RecordFromAnywhere, ALaterStartIsAnsweredWhyRecordWasRefused) {
    RecordedApp r;
    TempDir folders;
    const QString state = QString::fromStdString((folders / "state").string());
    const QString runtime = QString::fromStdString(folders.str());
    platform::SingleInstance running(state, runtime, QStringLiteral("vantelo"));
    running.refusalOf = [&r](const QString& command) {
        return r.app().refusalOfRemoteCommand(command);
    };
    running.onCommand = [&r](const QString& command) { r.app().runRemoteCommand(command); };
    ASSERT_EQ(running.claim({}), platform::SingleInstance::Role::Running);
    auto laterStart = [&](const QStringList& commands) {
        auto later = std::async(std::launch::async, [=] {
            platform::SingleInstance instance(state, runtime, QStringLiteral("vantelo"));
            const platform::SingleInstance::Role role = instance.claim(commands);
            return std::make_pair(role, instance.refusals());
        });
        waitUntil([&] { return later.wait_for(0s) == std::future_status::ready; }, 20000);
        return later.get();
    };

    r.app().exportSettings().set_b_Export_In_Progress(true);
    const auto refused = laterStart({"record"});
    EXPECT_EQ(refused.first, platform::SingleInstance::Role::Refused);
    EXPECT_EQ(refused.second, QStringList{qtTrId(recording::kRecordRefusedExportingKey)});
    EXPECT_EQ(r.frameFiles().size(), 3u);
    EXPECT_EQ(r.tab(), MainTab::Cut);

    r.app().exportSettings().set_b_Export_In_Progress(false);
    EXPECT_EQ(laterStart({"record"}).first, platform::SingleInstance::Role::Delivered);
    expectRecordingOnTheRecordTab(r);
}

}  // namespace
