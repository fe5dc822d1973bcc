#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include "app/ui/MainWindow.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFeedback.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "recording/ui/RegionOutline.h"
#include "region/CaptureChoice.h"

using namespace testsupport;
using recording::FeedbackFigures;
using recording::RecordStatus;

namespace {

// The English texts, as the app shows them, for the life of a test.
class EnglishTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    QTranslator english;
};

using FeedbackTexts = EnglishTexts;

TEST_F(FeedbackTexts, IdleShowsModeAndRateRecordingShowsTimeAndFrames) {
    struct Case {
        FeedbackFigures figures;
        const char* line;
        const char* title;
    } cases[] = {
        {{.fps = 10}, "Full screen · 10 fps", "Vantelo"},
        {{.region = true, .regionWidth = 640, .regionHeight = 480, .fps = 5, .frames = 3},
         "Region 640 × 480 · 5 fps",
         "Vantelo"},
        {{.status = RecordStatus::Recording, .fps = 10, .frames = 120, .elapsedSeconds = 12},
         "Recording 00:12 · 120 frames",
         "Vantelo — 00:12 · 120 frames"},
        {{.status = RecordStatus::Paused, .region = true, .frames = 7, .elapsedSeconds = 3725},
         "Paused at 1:02:05 · 7 frames",
         "Vantelo — 1:02:05 · 7 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(recording::feedbackLine(c.figures).toStdString(), c.line);
        EXPECT_EQ(
            recording::feedbackWindowTitle(QStringLiteral("Vantelo"), c.figures).toStdString(),
            c.title);
    }
}

TEST_F(FeedbackTexts, TheClockLeavesPausesOutAndStartsAgainForANewRecording) {
    using Clock = recording::RecordingFeedback::Clock;
    Clock::time_point now{};
    QLabel label;
    QWidget window;
    std::uint64_t frames = 0;
    recording::RecordingFeedback feedback({
        .label = &label,
        .window = &window,
        .appName = QStringLiteral("Vantelo"),
        .figures = [&] { return FeedbackFigures{.fps = 10, .frames = frames}; },
        .now = [&] { return now; },
    });
    struct Step {
        const char* name;
        std::chrono::milliseconds advance;
        std::optional<RecordStatus> command;
        std::uint64_t frames;
        const char* line;
        const char* title;
    } steps[] = {
        {"idle", {}, RecordStatus::Stopped, 0, "Full screen · 10 fps", "Vantelo"},
        {"record", std::chrono::seconds(30), RecordStatus::Recording, 0,
         "Recording 00:00 · 0 frames", "Vantelo — 00:00 · 0 frames"},
        {"five seconds on", std::chrono::milliseconds(5400), std::nullopt, 54,
         "Recording 00:05 · 54 frames", "Vantelo — 00:05 · 54 frames"},
        {"pause",
         {},
         RecordStatus::Paused,
         54,
         "Paused at 00:05 · 54 frames",
         "Vantelo — 00:05 · 54 frames"},
        {"a paused minute", std::chrono::seconds(60), std::nullopt, 54,
         "Paused at 00:05 · 54 frames", "Vantelo — 00:05 · 54 frames"},
        {"resume",
         {},
         RecordStatus::Recording,
         54,
         "Recording 00:05 · 54 frames",
         "Vantelo — 00:05 · 54 frames"},
        {"three seconds on", std::chrono::milliseconds(2700), std::nullopt, 80,
         "Recording 00:08 · 80 frames", "Vantelo — 00:08 · 80 frames"},
        {"stop", {}, RecordStatus::Stopped, 80, "Full screen · 10 fps", "Vantelo"},
        {"new recording", std::chrono::seconds(9), RecordStatus::Recording, 0,
         "Recording 00:00 · 0 frames", "Vantelo — 00:00 · 0 frames"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        now += s.advance;
        frames = s.frames;
        if (s.command) {
            feedback.recordStatusShown(*s.command);
        } else {
            feedback.refresh();
        }
        EXPECT_EQ(label.text().toStdString(), s.line);
        EXPECT_EQ(window.windowTitle().toStdString(), s.title);
    }
}

using RecordTabFeedback = EnglishTexts;

TEST_F(RecordTabFeedback, TheRecordTabAndTitleFollowRecordPauseAndStop) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    QLabel* label = app.window->findChild<QLabel*>(QStringLiteral("labelRecordStatus"));
    app.captureChoice().set_u_FPS(12);
    app.TimerDebug1SecondRoutine();
    EXPECT_EQ(label->text().toStdString(), "Full screen · 12 fps");

    app.OnRecordRecord(app.btnRecordRecord);
    for (int k = 0; k < 3; ++k) {
        h.screen().queueImage(solidImage(40, 30, {static_cast<std::uint8_t>(k * 40), 9, 9, 255}));
        ASSERT_TRUE(h.tick());
    }
    app.TimerDebug1SecondRoutine();
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Recording 00:0")));
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" · 3 frames")))
        << label->text().toStdString();
    EXPECT_TRUE(app.window->windowTitle().startsWith(QStringLiteral("Vantelo — 00:0")));

    app.OnRecordPause(app.btnRecordPause);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Paused at 00:0")));

    app.OnRecordStop(app.btnRecordStop);
    ASSERT_TRUE(waitUntil([&] { return !app.recordingModel().recordState().savePassRunning(); }));
    EXPECT_EQ(app.window->windowTitle().toStdString(), "Vantelo");
}

TEST(RegionOutline, RingsTheRegionFromOutsideWhileARegionRecordingRunsOrPauses) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    app.captureChoice().set_i_Type_Screen_Capture(1);
    // Lower-left origin: 100 points up from the bottom of the screen.
    app.captureChoice().set_rect_Screen_Region({200, 100, 320, 240});
    const QRect region(
        200, static_cast<int>(app.recordingModel().frame_Screen().height) - 100 - 240, 320, 240);
    const auto outlineWindow = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("regionOutline") && widget->isVisible()) {
                return widget;
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_EQ(outlineWindow(), nullptr);

    app.OnRecordRecord(nullptr);
    QWidget* outline = outlineWindow();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->geometry(), recording::outlineWindowRect(region));
    // The ring lies wholly outside the region: no recorded pixel is under it.
    EXPECT_FALSE(
        outline->mask().intersects(QRegion(region.translated(-outline->geometry().topLeft()))));
    EXPECT_TRUE(outline->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(outline->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                outline->windowFlags().testFlag(Qt::WindowTransparentForInput));

    app.OnRecordPause(nullptr);
    EXPECT_EQ(outlineWindow(), outline);
    app.OnRecordStop(nullptr);
    EXPECT_EQ(outlineWindow(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !app.recordingModel().recordState().savePassRunning(); }));

    app.captureChoice().set_i_Type_Screen_Capture(0);
    app.OnRecordRecord(nullptr);
    EXPECT_EQ(outlineWindow(), nullptr) << "full screen has no outline";
    app.OnRecordStop(nullptr);
}

}  // namespace
