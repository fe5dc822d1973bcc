#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

#include "CutTabFixture.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingModel.h"
#include "support/Wait.h"
#include "trim/CutController.h"
#include "trim/FramePrefetcher.h"

namespace {

using testsupport::CutTabTest;
using trim::CutControlStates;

constexpr CutControlStates kStopped{.play = true, .pause = false, .stop = false};
constexpr CutControlStates kPlaying{.play = false, .pause = true, .stop = true};
constexpr CutControlStates kPaused{.play = true, .pause = false, .stop = true};

TEST_F(CutTabTest, DraggedHandlesChooseTheFramesThatPlayInALoop) {
    ASSERT_EQ(app.viewCutRange->width(), app.viewCutPreview->width());
    EXPECT_EQ(shownFrame(), 0);

    // The lower handle from its start-up place to 25 %, through a crossing-free path.
    drag({2, app.viewCutRange->height() / 2}, {rangePointAt(10), rangePointAt(25)});
    EXPECT_EQ(app.timeline().f_Cut_Percent_Menor(), percentAt(rangePointAt(25)));
    EXPECT_EQ(shownFrame(), 3);  // about 2.5 rounded up

    // The upper handle from the right end to 75 %.
    drag({app.viewCutRange->width() - 2, app.viewCutRange->height() / 2},
         {rangePointAt(90), rangePointAt(75)});
    EXPECT_EQ(app.timeline().f_Cut_Percent_Maior(), percentAt(rangePointAt(75)));
    EXPECT_EQ(shownFrame(), 7);  // the frame under the handle dragged: the last selected
    EXPECT_EQ(app.timeline().uFirstFrame(), 3u);
    EXPECT_EQ(app.timeline().uLastFrame(), 8u);

    QTest::mouseClick(app.btnCutPlay, Qt::LeftButton);
    EXPECT_EQ(app.m_PlayStatus(), 1u);
    std::vector<std::optional<int>> shown{shownFrame()};
    for (int tick = 0; tick < 6; ++tick) {
        app.TimerRefreshPlayRoutine();
        shown.push_back(shownFrame());
    }
    EXPECT_EQ(shown, (std::vector<std::optional<int>>{3, 4, 5, 6, 7, 3, 4}));
    // Every tick after the first drew a frame decoded ahead.
    EXPECT_GE(app.viewCutPreview->prefetcher().framesTakenAhead(), 5u);

    // Drags do nothing while playing, also one starting on the playhead.
    const float menor = app.timeline().f_Cut_Percent_Menor();
    const float maior = app.timeline().f_Cut_Percent_Maior();
    app.viewCutRange->grab();
    const QPoint playhead(static_cast<int>(app.viewCutRange->tracker().rectMenor().x) + 1,
                          app.viewCutRange->height() / 2);
    drag(playhead, {rangePointAt(60)});
    EXPECT_EQ(app.timeline().f_Cut_Percent_Menor(), menor);
    EXPECT_EQ(app.timeline().f_Cut_Percent_Maior(), maior);
}

TEST_F(CutTabTest, PauseThenPlayResumesStopThenPlayRestarts) {
    struct Step {
        const char* name;
        QPushButton* AppDelegate::*button;  // null: a tick
        std::uint64_t status;
        int shown;
        CutControlStates controls;
    } steps[] = {
        {"play", &AppDelegate::btnCutPlay, 1, 0, kPlaying},
        {"tick", nullptr, 1, 1, kPlaying},
        {"tick", nullptr, 1, 2, kPlaying},
        {"pause", &AppDelegate::btnCutPause, 2, 2, kPaused},
        {"tick while paused", nullptr, 2, 2, kPaused},
        {"play resumes", &AppDelegate::btnCutPlay, 1, 2, kPlaying},
        {"tick", nullptr, 1, 3, kPlaying},
        {"stop", &AppDelegate::btnCutStop, 0, 0, kStopped},
        {"play restarts", &AppDelegate::btnCutPlay, 1, 0, kPlaying},
        {"tick", nullptr, 1, 1, kPlaying},
        {"stop while playing", &AppDelegate::btnCutStop, 0, 0, kStopped},
    };
    EXPECT_EQ(buttons(), kStopped);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.button) {
            QTest::mouseClick(app.*s.button, Qt::LeftButton);
        } else {
            app.TimerRefreshPlayRoutine();
        }
        EXPECT_EQ(app.m_PlayStatus(), s.status);
        EXPECT_EQ(shownFrame(), s.shown);
        EXPECT_EQ(buttons(), s.controls);
        EXPECT_EQ(menuItems(), s.controls);
        EXPECT_EQ(app.timerPlayRefresh->isActive(), s.status == 1);
    }
}

TEST_F(CutTabTest, MenuTwinsDriveTheSameStates) {
    struct Step {
        QAction* AppDelegate::*item;
        std::uint64_t status;
        CutControlStates controls;
    } steps[] = {
        {&AppDelegate::menuitemActionCutPlay, 1, kPlaying},
        {&AppDelegate::menuitemActionCutPause, 2, kPaused},
        {&AppDelegate::menuitemActionCutPlay, 1, kPlaying},
        {&AppDelegate::menuitemActionCutStop, 0, kStopped},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE((app.*s.item)->objectName().toStdString());
        (app.*s.item)->trigger();
        EXPECT_EQ(app.m_PlayStatus(), s.status);
        EXPECT_EQ(buttons(), s.controls);
        EXPECT_EQ(menuItems(), s.controls);
    }
}

TEST_F(CutTabTest, PlayTimerRunsAtTheRecordingRateAndAdvancesThePreview) {
    app.recordingModel().set_u_Record_Current_FPS(5);
    app.OnCutPlay(nullptr);
    ASSERT_TRUE(app.timerPlayRefresh->isActive());
    // 1 / 5 in single precision.
    EXPECT_NEAR(static_cast<double>(app.timerPlayRefresh->interval().count()),
                static_cast<double>(1.0f / 5.0f) * 1e9, 2.0);
    app.recordingModel().set_u_Record_Current_FPS(60);
    app.OnCutPause(nullptr);
    app.OnCutPlay(nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return app.uCurrentFrame() >= 3; }));
    const int current = static_cast<int>(app.uCurrentFrame());
    app.OnCutPause(nullptr);
    EXPECT_EQ(shownFrame(), current);
}

TEST_F(CutTabTest, ArrowKeysMoveTheFocusedHandleByOneFrame) {
    View_Cut_Range* range = app.viewCutRange;
    range->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(range->hasFocus());
    EXPECT_EQ(range->focusedHandle(), trim::CutHandle::Menor);

    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::uint64_t first, last;
        trim::CutHandle focused;
        int shown;  // the frame of the handle last moved
    } steps[] = {
        {"right", Qt::Key_Right, {}, 1, 10, trim::CutHandle::Menor, 1},
        {"right", Qt::Key_Right, {}, 2, 10, trim::CutHandle::Menor, 2},
        {"left back to frame 0", Qt::Key_Left, {}, 1, 10, trim::CutHandle::Menor, 1},
        {"left", Qt::Key_Left, {}, 0, 10, trim::CutHandle::Menor, 0},
        {"left at the start", Qt::Key_Left, {}, 0, 10, trim::CutHandle::Menor, 0},
        {"tab to the upper handle", Qt::Key_Tab, {}, 0, 10, trim::CutHandle::Maior, 0},
        {"right at the end", Qt::Key_Right, {}, 0, 10, trim::CutHandle::Maior, 9},
        {"left", Qt::Key_Left, {}, 0, 9, trim::CutHandle::Maior, 8},
        {"shift+tab to the lower handle", Qt::Key_Backtab, Qt::ShiftModifier, 0, 9,
         trim::CutHandle::Menor, 8},
        {"period: one frame on", Qt::Key_Period, {}, 1, 9, trim::CutHandle::Menor, 1},
        {"comma: one frame back", Qt::Key_Comma, {}, 0, 9, trim::CutHandle::Menor, 0},
        {"end: the lower handle on the last frame",
         Qt::Key_End,
         {},
         9,
         10,
         trim::CutHandle::Menor,
         9},
        {"home", Qt::Key_Home, {}, 0, 10, trim::CutHandle::Menor, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        QTest::keyClick(range, s.key, s.modifiers);
        app.cut().updateSelectionFrames();
        EXPECT_EQ(app.timeline().uFirstFrame(), s.first);
        EXPECT_EQ(app.timeline().uLastFrame(), s.last);
        EXPECT_EQ(range->focusedHandle(), s.focused);
        EXPECT_TRUE(range->hasFocus());
        EXPECT_EQ(shownFrame(), s.shown);
    }
    EXPECT_EQ(range->accessibleDescription(), QStringLiteral("IDD_SELECTION_START: 0.0 %"));

    // The lower handle stops at the upper one.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(range, Qt::Key_Right);
    }
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().uFirstFrame(), 10u);
    EXPECT_EQ(app.timeline().uLastFrame(), 10u);
    EXPECT_LE(app.timeline().f_Cut_Percent_Menor(), app.timeline().f_Cut_Percent_Maior());

    // Tab from the upper handle leaves the control.
    QTest::keyClick(range, Qt::Key_Tab);
    QTest::keyClick(range, Qt::Key_Tab);
    EXPECT_FALSE(range->hasFocus());
}

TEST_F(CutTabTest, HandlesDraggedPastTheEndsReachTheEndFrames) {
    app.timeline().setPercents({30.0f, 60.0f});
    app.viewCutRange->grab();
    const int y = app.viewCutRange->height() / 2;
    drag(rangePointAt(30) + QPoint(2, 0), {rangePointAt(10), QPoint(-40, y)});
    drag(rangePointAt(60) - QPoint(3, 0),
         {rangePointAt(90), QPoint(app.viewCutRange->width() + 40, y)});
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().uFirstFrame(), 0u);
    EXPECT_EQ(app.timeline().uLastFrame(), 10u);
    EXPECT_EQ(shownFrame(), 9);  // the upper handle's frame, the last
}

TEST_F(CutTabTest, AClickOnAHandleGivesItTheKeyboard) {
    View_Cut_Range* range = app.viewCutRange;
    range->grab();
    QTest::mouseClick(range, Qt::LeftButton, {}, {range->width() - 2, range->height() / 2});
    EXPECT_TRUE(range->hasFocus());
    EXPECT_EQ(range->focusedHandle(), trim::CutHandle::Maior);
    QTest::keyClick(range, Qt::Key_Left);
    EXPECT_EQ(app.cut().updateSelectionFrames().uLastFrame, 9u);
}

TEST_F(CutTabTest, SpacePlaysAndPausesOnlyOnTheCutTab) {
    app.viewCutRange->setFocus();
    QTest::keyClick(app.viewCutRange, Qt::Key_Space);
    EXPECT_EQ(app.m_PlayStatus(), 1u);
    QTest::keyClick(app.viewCutRange, Qt::Key_Space);
    EXPECT_EQ(app.m_PlayStatus(), 2u);
    QTest::keyClick(app.viewCutRange, Qt::Key_Space);
    EXPECT_EQ(app.m_PlayStatus(), 1u);
    app.OnCutStop(nullptr);

    // On the GIF tab Space belongs to the focused control.
    app.selectTabViewItemAtIndex(2);
    ASSERT_EQ(app.tabviewMain->currentIndex(), 2);
    app.radioGIFCustomFPS->setFocus();
    ASSERT_TRUE(app.radioGIFCustomFPS->hasFocus());
    QTest::keyClick(app.radioGIFCustomFPS, Qt::Key_Space);
    EXPECT_EQ(app.m_PlayStatus(), 0u);
    EXPECT_TRUE(app.radioGIFCustomFPS->isChecked());
    app.txtWebPLoops->setFocus();
    app.txtWebPLoops->clear();
    QTest::keyClicks(app.txtWebPLoops, QStringLiteral("1 2"));
    EXPECT_EQ(app.txtWebPLoops->text(), QStringLiteral("1 2"));
    EXPECT_EQ(app.m_PlayStatus(), 0u);
}

TEST_F(CutTabTest, RangeDrawsHandlesBandAndPlayhead) {
    View_Cut_Range* range = app.viewCutRange;
    app.timeline().setPercents({20.0f, 60.0f});
    const int w = range->width();
    const int y = range->height() / 2;
    auto colourAt = [&](const QImage& image, double x) {
        return image.pixelColor(static_cast<int>(x), y);
    };
    const QImage stopped = range->grab().toImage();
    EXPECT_EQ(colourAt(stopped, 0.1 * w), QColor(128, 128, 128));
    EXPECT_EQ(colourAt(stopped, 0.2 * w + 2), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(stopped, 0.4 * w), QColor(0, 255, 0));
    EXPECT_EQ(colourAt(stopped, 0.6 * w - 3), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(stopped, 0.8 * w), QColor(128, 128, 128));

    // Frames 2 to 5 are selected; frame 3 is a quarter of the way in.
    app.OnCutPlay(nullptr);
    app.TimerRefreshPlayRoutine();
    ASSERT_EQ(app.uCurrentFrame(), 3u);
    // The handles and band stay; the playhead is over frame 3's tenth of the width.
    const QImage playing = range->grab().toImage();
    EXPECT_EQ(colourAt(playing, 0.35 * w), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(playing, 0.2 * w + 2), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(playing, 0.5 * w), QColor(0, 255, 0));
    EXPECT_EQ(colourAt(playing, 0.6 * w - 3), QColor(255, 0, 0));
    app.OnCutPause(nullptr);
    const QImage paused = range->grab().toImage();
    EXPECT_EQ(colourAt(paused, 0.35 * w), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(paused, 0.2 * w + 2), QColor(255, 0, 0));
}

TEST_F(CutTabTest, SelectionsWithoutFramesShowTheNearestFrame) {
    struct Case {
        const char* name;
        float menor, maior;
        int shown;
    } cases[] = {
        {"first frame past the list", 95.0f, 100.0f, 9},
        {"no frame between the handles", 31.0f, 39.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.timeline().setPercents({c.menor, c.maior});
        EXPECT_EQ(shownFrame(), c.shown);
        app.OnCutPlay(nullptr);
        for (int tick = 0; tick < 3; ++tick) {
            app.TimerRefreshPlayRoutine();
            EXPECT_EQ(shownFrame(), c.shown);
            app.viewCutRange->grab();
        }
        app.OnCutStop(nullptr);
    }
}

TEST(CutTabNoVideo, WithoutFrameZeroTheWordsShowAndPlayIsNotOffered) {
    testsupport::AppHarness harness;
    AppDelegate& app = harness.app();
    app.window->resize(820, 620);
    app.selectTabViewItemAtIndex(1);
    EXPECT_FALSE(app.btnCutPlay->isEnabled());
    EXPECT_FALSE(app.menuitemActionCutPlay->isEnabled());
    app.OnCutPlay(nullptr);
    EXPECT_EQ(app.m_PlayStatus(), 0u);

    const QImage image = app.viewCutPreview->grab().toImage();
    EXPECT_FALSE(app.viewCutPreview->shownFrameIndex());
    // White text in a band around the centre, black everywhere else.
    const QFontMetrics metrics(View_Cut_Preview::noVideoFont());
    const int tw = metrics.horizontalAdvance(QStringLiteral("IDD_NO_VIDEO"));
    const int th = metrics.height();
    const QRect box((image.width() - tw) / 2, (image.height() - th) / 2, tw, th);
    int white = 0;
    bool blackOutside = true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (box.adjusted(-2, -2, 2, 2).contains(x, y)) {
                white += c == Qt::white;
            } else {
                blackOutside = blackOutside && c == Qt::black;
            }
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_TRUE(blackOutside);
}

TEST_F(CutTabTest, AccessibleNamesOfTheControlAndItsHandles) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(app.viewCutRange);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("IDD_SELECTION_RANGE"));
    ASSERT_EQ(control->childCount(), 2);
    EXPECT_EQ(control->child(0)->text(QAccessible::Name), QStringLiteral("IDD_SELECTION_START"));
    EXPECT_EQ(control->child(1)->text(QAccessible::Name), QStringLiteral("IDD_SELECTION_END"));
    EXPECT_EQ(control->child(1)->text(QAccessible::Value), QStringLiteral("100.0 %"));
    EXPECT_EQ(control->indexOfChild(control->child(1)), 1);
    EXPECT_EQ(control->child(0)->parent(), control);

    app.viewCutRange->setFocus(Qt::TabFocusReason);
    QTest::keyClick(app.viewCutRange, Qt::Key_Tab);
    EXPECT_EQ(control->focusChild(), control->child(1));
    EXPECT_TRUE(control->child(1)->state().focused);
    QAccessibleValueInterface* value = control->child(1)->valueInterface();
    ASSERT_NE(value, nullptr);
    QTest::keyClick(app.viewCutRange, Qt::Key_Left);
    EXPECT_FLOAT_EQ(value->currentValue().toFloat(), app.timeline().f_Cut_Percent_Maior());
}

}  // namespace
