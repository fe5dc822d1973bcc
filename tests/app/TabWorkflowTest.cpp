#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "trim/Timeline.h"

using testsupport::AppHarness;

namespace {

enum class Path { Click, Menu, Program };

const char* pathName(Path path) {
    switch (path) {
        case Path::Click:
            return "click";
        case Path::Menu:
            return "menu";
        case Path::Program:
            return "program";
    }
    return "";
}

void selectBy(Path path, AppDelegate& app, int index) {
    switch (path) {
        case Path::Click: {
            QTabBar* bar = app.tabviewMain->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            break;
        }
        case Path::Menu: {
            QAction* items[] = {app.menuitemTabRecord, app.menuitemTabCut, app.menuitemTabGIF};
            items[index]->trigger();
            break;
        }
        case Path::Program:
            app.selectTabViewItemAtIndex(index);
            break;
    }
}

// Puts the app on `tab` with the given statuses, the way a person gets there.
void arrange(AppDelegate& app, int tab, std::uint64_t record, std::uint64_t play) {
    app.selectTabViewItemAtIndex(tab);
    ASSERT_EQ(app.tabviewMain->currentIndex(), tab);
    app.recordingModel().set_recordState(
        recording::RecordStateMachine(static_cast<recording::RecordStatus>(record)));
    app.timeline().set_playState(trim::PlayStateMachine(trim::playStatusFrom(play), 0));
}

TEST(TabGate, HoldsForClicksMenuAndProgramInEveryState) {
    struct Case {
        const char* name;
        int from;
        std::uint64_t record;
        std::uint64_t play;
        bool allowed[3];
    } cases[] = {
        {"idle on Record", 0, 0, 0, {true, true, true}},
        {"recording", 0, 1, 0, {true, false, false}},
        {"recording paused", 0, 2, 0, {true, false, false}},
        {"idle on Cut", 1, 0, 0, {true, true, true}},
        {"playing", 1, 0, 1, {false, true, false}},
        {"playback paused", 1, 0, 2, {false, true, false}},
        {"idle on GIF", 2, 0, 0, {true, true, true}},
    };
    for (const auto& c : cases) {
        for (Path path : {Path::Click, Path::Menu, Path::Program}) {
            for (int target = 0; target < 3; ++target) {
                if (target == c.from) {
                    continue;
                }
                SCOPED_TRACE(testing::Message()
                             << c.name << ", " << pathName(path) << " to tab " << target);
                AppHarness harness;
                auto& app = harness.app();
                arrange(app, c.from, c.record, c.play);
                QSignalSpy changes(app.tabviewMain, &QTabWidget::currentChanged);
                QSignalSpy setUps(app.tabviewMain, &GatedTabWidget::tabSelected);

                selectBy(path, app, target);

                bool allowed = c.allowed[target];
                EXPECT_EQ(app.tabviewMain->currentIndex(), allowed ? target : c.from);
                // A refused change never shows the other tab, even for a moment, and an accepted
                // one sets its tab up exactly once.
                EXPECT_EQ(changes.count(), allowed ? 1 : 0);
                EXPECT_EQ(setUps.count(), allowed ? 1 : 0);
            }
        }
    }
}

TEST(TabGate, HoldsForKeyboardAndWheel) {
    struct Case {
        const char* name;
        std::uint64_t record;
        bool allowed;
    } cases[] = {{"idle", 0, true}, {"recording", 1, false}, {"paused", 2, false}};
    auto wheelDown = [](QWidget* widget) {
        QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    };
    const struct {
        const char* name;
        std::function<void(AppDelegate&)> act;
    } inputs[] = {
        {"arrow key on the tab bar",
         [](AppDelegate& app) { QTest::keyClick(app.tabviewMain->tabBar(), Qt::Key_Right); }},
        {"Ctrl+Tab",
         [](AppDelegate& app) {
             QTest::keyClick(app.tabviewMain, Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"wheel over the tab bar", [&](AppDelegate& app) { wheelDown(app.tabviewMain->tabBar()); }},
    };
    for (const auto& c : cases) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << input.name);
            AppHarness harness;
            auto& app = harness.app();
            app.recordingModel().set_recordState(
                recording::RecordStateMachine(static_cast<recording::RecordStatus>(c.record)));
            QSignalSpy changes(app.tabviewMain, &QTabWidget::currentChanged);
            input.act(app);
            EXPECT_EQ(app.tabviewMain->currentIndex(), c.allowed ? 1 : 0);
            EXPECT_EQ(changes.count(), c.allowed ? 1 : 0);
        }
    }
}

TEST(TabGate, ASelectionThatSlipsPastTheInputFiltersIsTakenBack) {
    AppHarness harness;
    auto& app = harness.app();
    app.recordingModel().set_recordState(
        recording::RecordStateMachine(recording::RecordStatus::Recording));
    QSignalSpy setUps(app.tabviewMain, &GatedTabWidget::tabSelected);
    app.tabviewMain->tabBar()->setCurrentIndex(2);  // as an accessibility action would
    EXPECT_EQ(app.tabviewMain->currentIndex(), 0);
    EXPECT_EQ(setUps.count(), 0);
}

TEST(TabSetUp, CutTabWithoutAndWithARecording) {
    for (bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "frame 0 present" : "no frame 0");
        AppHarness harness;
        auto& app = harness.app();
        if (recorded) {
            harness.writeFrameZero();
        }
        app.selectTabViewItemAtIndex(1);
        EXPECT_FALSE(app.timerVideoRefresh->isActive());
        EXPECT_FALSE(app.timerdebug1Second->isActive());
        EXPECT_EQ(app.btnCutPlay->isEnabled(), recorded);
        EXPECT_EQ(app.menuitemActionCutPlay->isEnabled(), recorded);
        for (QPushButton* button : {app.btnCutPause, app.btnCutStop}) {
            EXPECT_FALSE(button->isEnabled());
        }
        for (QAction* item : {app.menuitemActionCutPause, app.menuitemActionCutStop}) {
            EXPECT_FALSE(item->isEnabled());
        }
        EXPECT_FALSE(app.submenuitemRecord->isEnabled());
        EXPECT_TRUE(app.submenuitemCut->isEnabled());
        EXPECT_FALSE(app.submenuitemGIF->isEnabled());
        // Another tab's commands are out of reach, shortcuts included.
        EXPECT_FALSE(app.menuitemActionRecordRecord->isEnabled());
    }
}

std::vector<QWidget*> gifControls(AppDelegate& app) {
    return {app.radioGIFOriginalDimension,
            app.radioGIFCustomDimension,
            app.textGIFWidth,
            app.textGIFHeigth,
            app.checkGIFKeepAspectRatio,
            app.radioGIFOriginalFPS,
            app.radioGIFCustomFPS,
            app.comboGIFFPS,
            app.btnGIFExport};
}

TEST(TabSetUp, GIFTabWithoutARecordingDisablesEverything) {
    AppHarness harness;
    auto& app = harness.app();
    app.selectTabViewItemAtIndex(2);
    for (QWidget* control : gifControls(app)) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(app.menuitemActionGIFExport->isEnabled());
    EXPECT_FALSE(app.btnWebPExport->isEnabled());
    EXPECT_TRUE(app.submenuitemGIF->isEnabled());
    EXPECT_FALSE(app.submenuitemCut->isEnabled());
    EXPECT_FALSE(app.timerVideoRefresh->isActive());
}

TEST(TabSetUp, GIFTabStartsFromTheRecordingsOwnSizeAndRate) {
    struct Case {
        const char* name;
        std::int64_t mode;
        platform::RectF region;
        platform::SizeF screenImage;
        std::uint64_t rate;
        const char* width;
        const char* height;
        int rateIndex;
    } cases[] = {
        {"region", 1, {560, 330, 445, 375}, {1440, 900}, 12, "445", "375", 11},
        {"full screen", 0, {0, 0, 1, 1}, {1512, 982.00006}, 1, "1512", "982", 0},
        {"rate above the list", 0, {}, {1440, 900}, 75, "1440", "900", 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness harness;
        auto& app = harness.app();
        harness.writeFrameZero();
        app.captureChoice().set_i_Type_Screen_Capture(c.mode);
        app.captureChoice().set_rect_Screen_Region(c.region);
        app.recordingModel().set_imgScreenCapture(
            platform::Image::fromBgra(2, 2, 8, std::vector<std::uint8_t>(16))
                .withSize(c.screenImage));
        app.recordingModel().set_u_Record_Current_FPS(c.rate);
        // Custom choices left over from an earlier visit are reset.
        app.radioGIFCustomDimension->setChecked(true);
        app.radioGIFCustomFPS->setChecked(true);

        app.selectTabViewItemAtIndex(2);

        EXPECT_EQ(app.textGIFWidth->text(), c.width);
        EXPECT_EQ(app.textGIFHeigth->text(), c.height);
        EXPECT_TRUE(app.radioGIFOriginalDimension->isChecked());
        EXPECT_FALSE(app.radioGIFCustomDimension->isChecked());
        EXPECT_TRUE(app.radioGIFOriginalFPS->isChecked());
        EXPECT_FALSE(app.radioGIFCustomFPS->isChecked());
        EXPECT_EQ(app.comboGIFFPS->currentIndex(), c.rateIndex);
        for (QWidget* control :
             {static_cast<QWidget*>(app.textGIFWidth), static_cast<QWidget*>(app.textGIFHeigth),
              static_cast<QWidget*>(app.checkGIFKeepAspectRatio),
              static_cast<QWidget*>(app.comboGIFFPS)}) {
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        }
        for (QWidget* control : {static_cast<QWidget*>(app.radioGIFOriginalDimension),
                                 static_cast<QWidget*>(app.radioGIFCustomDimension),
                                 static_cast<QWidget*>(app.radioGIFOriginalFPS),
                                 static_cast<QWidget*>(app.radioGIFCustomFPS),
                                 static_cast<QWidget*>(app.btnGIFExport)}) {
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        }
        EXPECT_TRUE(app.menuitemActionGIFExport->isEnabled());
    }
}

TEST(TabSetUp, ComingBackToRecordRestartsTheCaptureTimersAtTheCurrentRate) {
    AppHarness harness;
    auto& app = harness.app();
    app.selectTabViewItemAtIndex(1);
    ASSERT_FALSE(app.timerVideoRefresh->isActive());
    app.captureChoice().set_u_FPS(12);
    app.selectTabViewItemAtIndex(0);
    EXPECT_TRUE(app.timerdebug1Second->isActive());
    EXPECT_TRUE(app.timerVideoRefresh->isActive());
    EXPECT_EQ(app.timerVideoRefresh->interval().count(),
              std::llround(static_cast<double>(1.0f / 12.0f) * 1e9));
    EXPECT_TRUE(app.submenuitemRecord->isEnabled());
    EXPECT_FALSE(app.submenuitemCut->isEnabled());
    EXPECT_TRUE(app.menuitemActionRecordRecord->isEnabled());
    EXPECT_FALSE(app.menuitemActionCutPlay->isEnabled());
}

}  // namespace
