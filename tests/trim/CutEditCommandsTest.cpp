#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTranslator>
#include <chrono>
#include <vector>

#include "CutTabFixture.h"
#include "app/ui/Window_Progress.h"
#include "export/ExportSettings.h"
#include "support/Wait.h"
#include "trim/CutController.h"
#include "trim/Timeline.h"
#include "trim/ui/CutEditBar.h"
#include "trim/ui/EditValueDialog.h"
#include "ui_MainWindow.h"

namespace {

using testsupport::CutTabTest;
using trim::EditCommand;
using us = std::chrono::microseconds;

std::vector<std::uint64_t> recordedOf(const trim::TimelineFrames& frames) {
    std::vector<std::uint64_t> numbers;
    for (const trim::TimelineFrame& frame : frames) {
        numbers.push_back(frame.recorded);
    }
    return numbers;
}

// The Cut tab with the English texts.
class CutEditCommands : public CutTabTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
        QCoreApplication::installTranslator(&english);
        CutTabTest::SetUp();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }
    QAction* action(EditCommand command) { return app.cutEditBar().action(command); }
    std::string readout() {
        return app.window->findChild<QLabel*>(QStringLiteral("labelTrimReadout"))
            ->text()
            .toStdString();
    }
    // Frames 3 to 5 of the ten (30 % to 60 %).
    void selectThreeToFive() { app.cut().setPercents({30.0f, 60.0f}); }
    // Runs a command that asks for a figure, answering `value`.
    void runWithValue(EditCommand command, double value) {
        action(command)->trigger();
        auto* dialog = app.window->findChild<trim::EditValueDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->setValue(value);
        dialog->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::vector<std::uint64_t> played() { return recordedOf(app.timeline().frames()); }

    QTranslator english;
};

TEST_F(CutEditCommands, DeleteLeavesTheHandlesOnTheWholeEditedRecordingAndUndoesWithTheKeys) {
    selectThreeToFive();
    QTest::keyClick(app.window, Qt::Key_Delete);
    EXPECT_EQ(played(), (std::vector<std::uint64_t>{0, 1, 2, 6, 7, 8, 9}));
    EXPECT_EQ(app.timeline().percents(), trim::CutPercents{});
    EXPECT_EQ(readout(),
              "Frames 1–7 (00:00.00 to 00:06.00) · 7 frames · 7.00 s of 7 frames · 7.00 s");

    QTest::keyClick(app.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(app.timeline().edited());
    EXPECT_EQ(app.timeline().percents(), (trim::CutPercents{30.0f, 60.0f}));
    EXPECT_EQ(readout(),
              "Frames 4–6 (00:03.00 to 00:05.00) · 3 frames · 3.00 s of 10 frames · 10.00 s");
    QTest::keyClick(app.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(app.timeline().frameCount(), 7u);
    QTest::keyClick(app.window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(app.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.timeline().frameCount(), 7u);
    EXPECT_TRUE(action(EditCommand::Undo)->toolTip().endsWith(QLatin1String("Delete Frames")));
}

TEST_F(CutEditCommands, EachCommandOnTheSelection) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::uint64_t> played;
        us selectedLength;  // of the selection the command leaves
    };
    const us second(1'000'000);
    const Case cases[] = {
        {"Duplicate (Ctrl+D): the selection holds the frames and their copy",
         [&] { QTest::keyClick(app.window, Qt::Key_D, Qt::ControlModifier); },
         {0, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 8, 9},
         6 * second},
        {"Reverse",
         [&] { action(EditCommand::Reverse)->trigger(); },
         {0, 1, 2, 5, 4, 3, 6, 7, 8, 9},
         3 * second},
        {"Bounce",
         [&] { action(EditCommand::Bounce)->trigger(); },
         {0, 1, 2, 3, 4, 5, 5, 4, 3, 6, 7, 8, 9},
         6 * second},
        {"Speed… ×2",
         [&] { runWithValue(EditCommand::Speed, 2.0); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         3 * second / 2},
        {"Frame Duration… 40 ms",
         [&] { runWithValue(EditCommand::FrameDuration, 40); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         us(120'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectThreeToFive();
        c.run();
        EXPECT_EQ(played(), c.played);
        EXPECT_EQ(trim::totalDuration(app.timeline().selectedFrames()), c.selectedLength);
        action(EditCommand::Undo)->trigger();
        EXPECT_FALSE(app.timeline().edited());
    }
}

TEST_F(CutEditCommands, StillFramesAreComparedOffTheMainThreadAndGo) {
    // Frames: A A A B C C D D D D, one second each.
    const int colours[] = {0, 0, 0, 1, 2, 2, 3, 3, 3, 3};
    app.recordingModel().array_Images().clear();
    for (int colour : colours) {
        app.recordingModel().array_Images().append(
            testsupport::solidFrame(160, 90, testsupport::frameColour(colour)));
    }
    app.recordingModel().array_Images().waitUntilPacked();
    app.cut().selectWholeRecording();

    runWithValue(EditCommand::RemoveDuplicates, 0);
    EXPECT_NE(app.windowProgress, nullptr) << "the progress sheet is open";
    EXPECT_FALSE(action(EditCommand::Reverse)->isEnabled()) << "no edit while frames are compared";
    ASSERT_TRUE(testsupport::waitUntil([&] { return app.timeline().edited(); }));
    EXPECT_EQ(app.timeline().frames(),
              (trim::TimelineFrames{
                  {0, us(3'000'000)}, {3, us(1'000'000)}, {4, us(2'000'000)}, {6, us(4'000'000)}}));
    EXPECT_EQ(app.windowProgress, nullptr) << "the progress sheet closed";

    action(EditCommand::Undo)->trigger();
    action(EditCommand::TrimStillEnds)->trigger();
    ASSERT_TRUE(testsupport::waitUntil([&] { return app.timeline().edited(); }));
    EXPECT_EQ(played(), (std::vector<std::uint64_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(app.timeline().percents(), trim::CutPercents{});
}

TEST_F(CutEditCommands, CommandsAreOfferedOnlyWhenTheyCanAct) {
    const auto enabled = [&](EditCommand command) { return action(command)->isEnabled(); };
    EXPECT_FALSE(enabled(EditCommand::Undo));
    EXPECT_FALSE(enabled(EditCommand::Redo));
    EXPECT_FALSE(enabled(EditCommand::DeleteFrames)) << "a recording keeps one frame";
    EXPECT_TRUE(enabled(EditCommand::Reverse));
    app.cut().setPercents({30.0f, 40.0f});  // one frame
    EXPECT_TRUE(enabled(EditCommand::DeleteFrames));
    EXPECT_FALSE(enabled(EditCommand::Reverse));
    EXPECT_TRUE(enabled(EditCommand::Duplicate));

    app.exportSettings().set_b_Export_In_Progress(true);
    EXPECT_FALSE(enabled(EditCommand::DeleteFrames)) << "an export reads the timeline";
    app.exportSettings().set_b_Export_In_Progress(false);
    EXPECT_TRUE(enabled(EditCommand::DeleteFrames));

    // In the Cut menu, and off with it on another tab.
    const QList<QAction*> items = app.window->ui().menuCut->actions();
    EXPECT_TRUE(items.contains(action(EditCommand::Bounce)));
    app.selectTabViewItemAtIndex(0);
    EXPECT_FALSE(enabled(EditCommand::DeleteFrames));
    app.selectTabViewItemAtIndex(1);
    EXPECT_TRUE(enabled(EditCommand::DeleteFrames));

    // Playback stops for an edit.
    app.OnCutPlay(nullptr);
    action(EditCommand::DeleteFrames)->trigger();
    EXPECT_EQ(app.timeline().playStatus(), trim::PlayStatus::Stopped);
    EXPECT_EQ(app.timeline().frameCount(), 9u);

    // A new recording: a new history.
    app.timeline().startRecording();
    EXPECT_FALSE(enabled(EditCommand::Undo));
}

}  // namespace
