// Record, Pause and Stop over a screen share the desktop grants, refuses or ends, whose pictures
// show the app's own window: the real controller and window on the offscreen platform.
#include <gtest/gtest.h>
#include <QPushButton>

#include "app/RemoteCommands.h"
#include "app/ui/MainWindow.h"
#include "platform/qt/ScreenReasonText.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureChoice.h"
#include "region/CaptureMode.h"
#include "support/ScriptedScreenSource.h"

namespace {

using namespace testsupport;
using platform::ScreenReason;
using platform::SourceAvailability;

const ScreenReason kWaiting{"IDD_SCREEN_PORTAL_WAITING"};
const ScreenReason kDeclined{"IDD_SCREEN_PORTAL_DECLINED"};
const ScreenReason kEnded{"IDD_SCREEN_PORTAL_ENDED"};

// A share as the desktop gives it: availability changes, the listener hears of it, and every
// picture shows every window.
class SharedScreen : public platform::ScriptedScreenSource {
  public:
    SharedScreen() : ScriptedScreenSource({320, 200}) { setPhase(SourceAvailability::Pending); }

    void setPhase(SourceAvailability phase, ScreenReason reason = {}) {
        phase_ = phase;
        if (phase == SourceAvailability::Pending) {
            reason = kWaiting;
        }
        setUnavailableReason(phase == SourceAvailability::Available ? ScreenReason() : reason);
    }
    void grant() {
        setPhase(SourceAvailability::Available);
        listener_->screenSourceBecameAvailable();
    }
    void end(const ScreenReason& reason) {
        setPhase(SourceAvailability::Unavailable, reason);
        listener_->screenSourceStopped(reason);
    }

    SourceAvailability availability() const override { return phase_; }
    bool canLeaveOwnWindowsOut() const override { return false; }
    bool availabilityCanChange() const override { return true; }
    bool listsWindows() const override { return false; }
    void setListener(platform::ScreenSourceListener* listener) override { listener_ = listener; }
    void askAgain() override { ++asked; }
    platform::SizeF screenSizeInPoints() const override { return points; }

    platform::SizeF points = {320, 200};
    int asked = 0;

  private:
    SourceAvailability phase_ = SourceAvailability::Pending;
    platform::ScreenSourceListener* listener_ = nullptr;
};

struct ShareHarness {
    ShareHarness() : harness(AppHarness::Options{.launch = false, .screenSource = &screen}) {
        harness.launch();
        app().timerVideoRefresh->invalidate();
        app().timerdebug1Second->invalidate();
    }
    AppDelegate& app() { return harness.app(); }
    recording::ScreenShareFlow& flow() { return app().shareFlow(); }
    recording::RecordStatus status() { return app().recordingModel().recordState().status(); }
    QPushButton* askAgainButton() {
        return app().viewRecordPreview->findChild<QPushButton*>(QStringLiteral("btnShareAskAgain"));
    }
    // Shown on the preview, whichever tab is in front.
    bool askAgainOffered() { return !askAgainButton()->isHidden(); }
    // A capture tick over a new picture of the screen.
    void tickWithNewPicture(unsigned seed) {
        screen.queueImage(noiseImage(320, 200, seed));
        app().TimerRefreshVideoRoutine();
        waitUntil([this] { return !app().recording().frameDue.isDue(); });
    }
    void startRecordingHidden() {
        screen.grant();
        flow().record();
        for (unsigned seed = 1; flow().waitingForHiddenWindow() && seed < 10; ++seed) {
            tickWithNewPicture(seed);
            waitUntil([this] { return !flow().waitingForHiddenWindow(); }, 100);
        }
    }

    SharedScreen screen;
    AppHarness harness;
};

TEST(ScreenShareFlow, WhileTheDesktopIsAskedThePreviewSaysSoAndRecordWaitsWithoutAnAlert) {
    ShareHarness h;
    EXPECT_TRUE(h.harness.dialogs.alerts.empty());
    EXPECT_EQ(h.app().recording().captureUnavailableReason, screenReasonText(kWaiting));
    EXPECT_FALSE(h.app().btnRecordRecord->isEnabled());
    EXPECT_FALSE(h.askAgainOffered());

    h.screen.grant();
    EXPECT_TRUE(h.app().recording().captureUnavailableReason.isEmpty());
    EXPECT_TRUE(h.app().btnRecordRecord->isEnabled());
    EXPECT_TRUE(h.harness.dialogs.alerts.empty());
}

TEST(ScreenShareFlow, ARefusedShareOffersToAskAgainAndRecordStaysOff) {
    ShareHarness h;
    h.screen.end(kDeclined);
    EXPECT_EQ(h.app().recording().captureUnavailableReason, screenReasonText(kDeclined));
    EXPECT_FALSE(h.app().btnRecordRecord->isEnabled());
    ASSERT_TRUE(h.askAgainOffered());
    EXPECT_TRUE(h.harness.dialogs.alerts.empty()) << "not recording: the preview says it";

    // Record from outside the window is refused too: nothing is hidden, nothing starts.
    h.app().runRemoteCommand(QStringLiteral("record"));
    EXPECT_TRUE(h.app().window->isVisible());
    EXPECT_FALSE(h.flow().waitingForHiddenWindow());

    h.screen.setPhase(SourceAvailability::Pending);
    h.askAgainButton()->click();
    EXPECT_EQ(h.screen.asked, 1);
    EXPECT_FALSE(h.askAgainOffered());
    h.screen.grant();
    EXPECT_TRUE(h.app().btnRecordRecord->isEnabled());
}

TEST(ScreenShareFlow, RecordHidesTheWindowAndStartsOnceTheScreenShowsItGone) {
    ShareHarness h;
    h.screen.grant();
    h.flow().record();
    EXPECT_FALSE(h.app().window->isVisible());
    EXPECT_TRUE(h.flow().waitingForHiddenWindow());
    EXPECT_EQ(h.status(), recording::RecordStatus::Stopped) << "no frame before it is hidden";

    h.tickWithNewPicture(1);
    h.tickWithNewPicture(2);
    ASSERT_TRUE(waitUntil([&] { return h.status() == recording::RecordStatus::Recording; }));
    h.tickWithNewPicture(3);
    EXPECT_EQ(h.app().recordingModel().array_Images().size(), 1U);
}

TEST(ScreenShareFlow, ShowingTheWindowPausesFirstSoNoLaterFrameShowsIt) {
    for (const char* howShown : {"activate", "show"}) {
        SCOPED_TRACE(howShown);
        ShareHarness h;
        h.startRecordingHidden();
        ASSERT_EQ(h.status(), recording::RecordStatus::Recording);
        h.tickWithNewPicture(20);
        const std::size_t frames = h.app().recordingModel().array_Images().size();

        if (std::string(howShown) == "activate") {
            h.app().runRemoteCommand(QStringLiteral("activate"));
        } else {
            h.app().window->show();  // shown some other way than ours
        }
        EXPECT_TRUE(h.app().window->isVisible());
        EXPECT_EQ(h.status(), recording::RecordStatus::Paused);
        h.tickWithNewPicture(21);
        EXPECT_EQ(h.app().recordingModel().array_Images().size(), frames);
    }
}

TEST(ScreenShareFlow, TheShareEndingMidRecordingStopsKeepingEveryFrameAndSaysWhy) {
    ShareHarness h;
    h.startRecordingHidden();
    ASSERT_EQ(h.status(), recording::RecordStatus::Recording);
    for (unsigned seed = 30; seed < 34; ++seed) {
        h.tickWithNewPicture(seed);
    }
    const std::size_t frames = h.app().recordingModel().array_Images().size();
    ASSERT_GE(frames, 4U);

    h.screen.end(kEnded);
    EXPECT_EQ(h.status(), recording::RecordStatus::Stopped);
    ASSERT_TRUE(
        waitUntil([&] { return !h.app().recordingModel().recordState().savePassRunning(); }));
    EXPECT_EQ(h.app().recordingModel().array_Images().size(), frames);
    for (std::size_t n = 0; n < frames; ++n) {
        EXPECT_TRUE(std::filesystem::exists(h.app().framePath(n).toStdString())) << n;
    }
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1U);
    EXPECT_TRUE(h.harness.dialogs.alerts[0].informativeText.contains(screenReasonText(kEnded)));
    EXPECT_TRUE(h.app().window->isVisible());
    EXPECT_FALSE(h.app().btnRecordRecord->isEnabled());
    EXPECT_TRUE(h.askAgainOffered());
}

TEST(ScreenShareFlow, StopFromOutsideBringsTheWindowBack) {
    ShareHarness h;
    h.startRecordingHidden();
    h.tickWithNewPicture(40);
    h.app().runRemoteCommand(QStringLiteral("pause"));
    EXPECT_EQ(h.status(), recording::RecordStatus::Paused);
    EXPECT_FALSE(h.app().window->isVisible()) << "a pause alone keeps the window away";
    h.app().runRemoteCommand(QStringLiteral("stop"));
    EXPECT_EQ(h.status(), recording::RecordStatus::Stopped);
    EXPECT_TRUE(h.app().window->isVisible());
}

TEST(ScreenShareFlow, AStopOfTheRecordingsOwnBringsTheWindowBackOnceSaved) {
    ShareHarness h;
    h.startRecordingHidden();
    h.tickWithNewPicture(50);
    // As the memory budget stops it: past the flow, straight on the recording.
    h.app().recording().OnRecordStop();
    ASSERT_TRUE(
        waitUntil([&] { return !h.app().recordingModel().recordState().savePassRunning(); }));
    EXPECT_TRUE(h.app().window->isVisible());
    EXPECT_FALSE(h.flow().windowHiddenForRecording());
}

TEST(ScreenShareFlow, ARegionChosenInPointsIsCutFromTheStreamsPixelsAtAFractionalScale) {
    ShareHarness h;
    h.screen.grant();
    const platform::RectF screen = h.app().recordingModel().frame_Screen();
    ASSERT_GT(screen.width, 0);
    // A scale of 1.5: the stream is half as large again as the output in points.
    const int streamWidth = static_cast<int>(screen.width * 1.5);
    const int streamHeight = static_cast<int>(screen.height * 1.5);
    h.screen.points = screen.size();
    h.screen.setScreenSize({static_cast<double>(streamWidth), static_cast<double>(streamHeight)});
    h.app().captureChoice().set_i_Type_Screen_Capture(
        static_cast<std::int64_t>(region::CaptureMode::Region));
    h.app().captureChoice().set_rect_Screen_Region({100, 50, 200, 120});
    h.screen.queueImage(noiseImage(streamWidth, streamHeight, 7));
    h.app().TimerRefreshVideoRoutine();

    const platform::Image& frame = h.app().recording().imageScreenCaptureFinal();
    EXPECT_EQ(frame.pixelWidth(), 300);
    EXPECT_EQ(frame.pixelHeight(), 180);
}

TEST(RemoteCommands, OptionsBecomeCommandsInAFixedOrder) {
    const struct {
        QStringList options;
        QStringList commands;
    } rows[] = {
        {{}, {QStringLiteral("activate")}},
        {{QStringLiteral("text-keys")}, {QStringLiteral("activate")}},
        {{QStringLiteral("stop")}, {QStringLiteral("stop")}},
        {{QStringLiteral("stop"), QStringLiteral("record")},
         {QStringLiteral("record"), QStringLiteral("stop")}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(remoteCommandsFor(row.options), row.commands)
            << row.options.join(u',').toStdString();
    }
}

}  // namespace
