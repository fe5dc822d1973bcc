#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "app/ui/MainWindow.h"
#include "export/ExportHarness.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordStateMachine.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"

using namespace testsupport;

namespace {

// What happened before the user quits.
enum class Before { Nothing, RecordingStored, StoredThenExported, StoredEmpty, Recording };

void arrange(ExportHarness& h, Before before) {
    AppDelegate& app = h.app();
    switch (before) {
        case Before::Nothing:
            return;
        case Before::StoredEmpty:
            app.quitGuard.recordingStored(false);
            return;
        case Before::Recording:
            app.OnRecordRecord(nullptr);
            ASSERT_EQ(app.recordingModel().recordState().status(),
                      recording::RecordStatus::Recording);
            return;
        case Before::RecordingStored:
        case Before::StoredThenExported:
            app.quitGuard.recordingStored(true);
            break;
    }
    if (before == Before::StoredThenExported) {
        h.writeFrames(0, 3);
        h.select(0, 3);
        h.tools.push(writesWebp());
        h.harness.dialogs.savePanelAnswers.push_back(
            QString::fromStdString((h.harness.root / "kept.webp").string()));
        app.Generate_WebP(nullptr);
        waitForExportEnd(app);
        ASSERT_TRUE(std::filesystem::exists(h.harness.root / "kept.webp"));
        h.harness.dialogs.alerts.clear();
    }
}

TEST(QuitGuard, AsksOnlyWhenARecordingWouldBeLostAndQuitsOnlyWhenTold) {
    struct Case {
        const char* name;
        Before before;
        bool byCloseButton;
        std::optional<bool> answer;  // none: no question expected
        bool quits;
    } cases[] = {
        {"nothing recorded", Before::Nothing, false, std::nullopt, true},
        {"stored, quit chosen", Before::RecordingStored, false, true, true},
        {"stored, cancel chosen", Before::RecordingStored, false, false, false},
        {"stored, window closed, cancel", Before::RecordingStored, true, false, false},
        {"stored, window closed, quit", Before::RecordingStored, true, true, true},
        {"exported since recorded", Before::StoredThenExported, false, std::nullopt, true},
        {"recording without frames stored", Before::StoredEmpty, false, std::nullopt, true},
        {"recording runs, cancel", Before::Recording, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportHarness h;
        AppDelegate& app = h.app();
        arrange(h, c.before);
        if (c.answer) {
            h.harness.dialogs.askAnswers.push_back(*c.answer);
        }
        bool windowClosed = false;
        if (c.byCloseButton) {
            QCloseEvent event;
            QCoreApplication::sendEvent(app.window, &event);
            windowClosed = event.isAccepted();
        } else {
            app.OnMenuQuit(nullptr);
        }
        const auto& alerts = h.harness.dialogs.alerts;
        if (c.answer) {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, qtTrId("IDD_QUIT_UNEXPORTED_TITLE"));
            EXPECT_EQ(alerts[0].informativeText, qtTrId("IDD_QUIT_UNEXPORTED"));
            EXPECT_EQ(alerts[0].button, app.s_IDD_QUIT + "|" + app.s_IDD_CANCEL);
        } else {
            EXPECT_TRUE(alerts.empty());
        }
        EXPECT_EQ(h.harness.exitStatus.has_value(), c.quits);
        if (c.byCloseButton) {
            EXPECT_EQ(windowClosed, c.quits);
        }
    }
}

// Quit while Stop is still writing the frames asks too: the recording is not exported yet.
TEST(QuitGuard, AsksWhileTheSavePassRuns) {
    ExportHarness h;
    AppDelegate& app = h.app();
    std::atomic<bool> release = false;
    app.recording().writeFrame = [&](const platform::Image&, const std::string&) {
        while (!release) {
            std::this_thread::yield();
        }
        return true;
    };
    app.OnRecordRecord(nullptr);
    app.recordingModel().array_Images().append(solidImage(8, 8, {}));
    app.OnRecordStop(nullptr);
    ASSERT_TRUE(app.recordingModel().recordState().savePassRunning());
    h.harness.dialogs.askAnswers.push_back(false);
    app.OnMenuQuit(nullptr);
    release = true;
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, qtTrId("IDD_QUIT_UNEXPORTED_TITLE"));
    EXPECT_FALSE(h.harness.exitStatus.has_value());
    ASSERT_TRUE(waitUntil([&] { return !app.recordingModel().recordState().savePassRunning(); }));
}

TEST(QuitGuard, ANewRecordingAfterAnExportIsUnexportedAgain) {
    ExportHarness h;
    AppDelegate& app = h.app();
    arrange(h, Before::StoredThenExported);
    EXPECT_FALSE(app.quitGuard.recordingUnexported());
    app.OnRecordRecord(nullptr);
    app.recordingModel().array_Images().append(solidImage(8, 8, {}));
    app.OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !app.recordingModel().recordState().savePassRunning(); }));
    EXPECT_TRUE(app.quitGuard.recordingUnexported());
}

}  // namespace
