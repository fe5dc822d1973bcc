#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <chrono>

#include "recording/RecordingModel.h"
#include "trim/CutController.h"
#include "trim/CutTabFixture.h"
#include "trim/Timeline.h"
#include "trim/TrimReadout.h"

using testsupport::CutTabTest;

namespace {

TEST(TrimReadoutFigures, CountFromOneIncludeTheLastFrameAndClampToTheRecording) {
    struct Case {
        const char* name;
        trim::SelectionFrames selection;
        std::uint64_t frameCount, fps;
        std::optional<trim::ReadoutFigures> figures;
    } cases[] = {
        {"whole recording", {0, 10}, 10, 10, trim::ReadoutFigures{1, 10, 10, 0, 90, 100}},
        {"inner frames", {2, 8}, 10, 5, trim::ReadoutFigures{3, 8, 6, 40, 140, 120}},
        {"one frame", {4, 5}, 10, 60, trim::ReadoutFigures{5, 5, 1, 7, 7, 2}},
        {"end past the frames", {5, 20}, 10, 10, trim::ReadoutFigures{6, 10, 5, 50, 90, 50}},
        {"handles on one another", {4, 4}, 10, 10, std::nullopt},
        {"start past the frames", {12, 15}, 10, 10, std::nullopt},
        {"no recording", {0, 0}, 0, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::readoutFigures(c.selection, c.frameCount, c.fps), c.figures);
    }
}

TEST(TrimReadoutFigures, AnEditedRecordingsTimesAreItsFramesDurations) {
    using ms = std::chrono::milliseconds;
    const trim::TimelineFrames played{{8, ms(500)}, {2, ms(40)}, {3, ms(1255)}, {0, ms(100)}};
    struct Case {
        const char* name;
        trim::SelectionFrames selection;
        std::optional<trim::ReadoutFigures> figures;
    } cases[] = {
        {"everything", {0, 4}, trim::ReadoutFigures{1, 4, 4, 0, 180, 190}},
        {"the middle two", {1, 3}, trim::ReadoutFigures{2, 3, 2, 50, 54, 130}},
        {"end past the frames", {3, 9}, trim::ReadoutFigures{4, 4, 1, 180, 180, 10}},
        {"no frame", {2, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::readoutFigures(c.selection, played), c.figures);
    }
}

// The Cut tab with the English texts, as the app shows them.
class TrimReadoutTab : public CutTabTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
        QCoreApplication::installTranslator(&english);
        CutTabTest::SetUp();
        app.recordingModel().set_u_Record_Current_FPS(10);
        app.selectTabViewItemAtIndex(0);
        app.selectTabViewItemAtIndex(1);
    }
    void TearDown() override {
        app.OnCutStop(nullptr);
        QCoreApplication::removeTranslator(&english);
    }
    std::string readout() const {
        return app.window->findChild<QLabel*>(QStringLiteral("labelTrimReadout"))
            ->text()
            .toStdString();
    }

    QTranslator english;
};

TEST_F(TrimReadoutTab, FollowsTheHandlesAsTheyAreDraggedAndMovedWithKeys) {
    EXPECT_EQ(readout(),
              "Frames 1–10 (00:00.00 to 00:00.90) · 10 frames · 1.00 s of 10 frames · 1.00 s");

    drag({2, app.viewCutRange->height() / 2}, {rangePointAt(10), rangePointAt(25)});
    EXPECT_EQ(readout(),
              "Frames 4–10 (00:00.30 to 00:00.90) · 7 frames · 0.70 s of 10 frames · 1.00 s");
    drag({app.viewCutRange->width() - 2, app.viewCutRange->height() / 2},
         {rangePointAt(90), rangePointAt(75)});
    EXPECT_EQ(readout(),
              "Frames 4–8 (00:00.30 to 00:00.70) · 5 frames · 0.50 s of 10 frames · 1.00 s");

    View_Cut_Range* range = app.viewCutRange;
    range->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(range->hasFocus());
    range->setFocusedHandle(trim::CutHandle::Maior);
    QTest::keyClick(range, Qt::Key_Left);
    EXPECT_EQ(readout(),
              "Frames 4–7 (00:00.30 to 00:00.60) · 4 frames · 0.40 s of 10 frames · 1.00 s");
}

TEST_F(TrimReadoutTab, ShowsThePlayingFrameAndItsTime) {
    app.OnCutPlay(nullptr);
    ASSERT_EQ(app.cut().playStatus(), trim::PlayStatus::Playing);
    for (int tick = 0; tick < 3; ++tick) {
        app.TimerRefreshPlayRoutine();
        const std::uint64_t current = app.cut().uCurrentFrame();
        ASSERT_LT(current, 10u);
        const QString playing = QStringLiteral("\nPlaying frame %1 · 00:00.%2")
                                    .arg(current + 1)
                                    .arg(current * 10, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(QString::fromStdString(readout()).endsWith(playing)) << readout();
    }
    app.OnCutPause(nullptr);
    const std::uint64_t paused = app.cut().uCurrentFrame();
    EXPECT_TRUE(
        QString::fromStdString(readout()).endsWith(QStringLiteral("\nPaused at frame %1 · 00:00.%2")
                                                       .arg(paused + 1)
                                                       .arg(paused * 10, 2, 10, QLatin1Char('0'))))
        << readout();
    app.OnCutStop(nullptr);
    EXPECT_EQ(readout(),
              "Frames 1–10 (00:00.00 to 00:00.90) · 10 frames · 1.00 s of 10 frames · 1.00 s");
}

TEST_F(TrimReadoutTab, CountsAndTimesWhatAnEditedRecordingPlays) {
    using ms = std::chrono::milliseconds;
    app.timeline().setEditList({{{9, ms(2000)}, {4, ms(250)}, {6, ms(100)}}});
    app.cut().selectWholeRecording();
    EXPECT_EQ(readout(),
              "Frames 1–3 (00:00.00 to 00:02.25) · 3 frames · 2.35 s of 3 frames · 2.35 s");
    // The selection, and the whole edited recording beside it.
    app.cut().setPercents({30.0f, 100.0f});
    EXPECT_EQ(readout(),
              "Frames 2–3 (00:02.00 to 00:02.25) · 2 frames · 0.35 s of 3 frames · 2.35 s");
    app.cut().selectWholeRecording();
    app.OnCutPlay(nullptr);
    app.TimerRefreshPlayRoutine();
    EXPECT_TRUE(QString::fromStdString(readout()).endsWith("\nPlaying frame 2 · 00:02.00"))
        << readout();
}

}  // namespace
