#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "app/AppHarness.h"
#include "app/ui/MainWindow.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "region/CaptureModeController.h"
#include "region/HowToFlag.h"
#include "region/ModalScript.h"
#include "region/ui/View_Transparent_Region.h"
#include "region/ui/Window_Region_How_It_Works.h"
#include "region/ui/Window_Transparent_Region.h"
#include "support/TempDir.h"

namespace {

using testsupport::AppHarness;
using testsupport::ModalScript;
using Step = ModalScript::Step;

QString storedFlag(const std::filesystem::path& settingsFile) {
    QSettings settings(QString::fromStdString(settingsFile.string()), QSettings::IniFormat);
    return settings.value(QLatin1String(region::kShowSelectRegionHowToKey)).toString();
}

Window_Region_How_It_Works* shownHowTo() {
    auto* dialog = qobject_cast<Window_Region_How_It_Works*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

Window_Transparent_Region* runningOverlay(AppDelegate& app) {
    Window_Transparent_Region* overlay = app.captureMode().pFullScreen.data();
    return overlay && overlay->isVisible() && overlay->isRunningModal() ? overlay : nullptr;
}

// A point given in overlay coordinates (lower-left origin) as the view's top-left pixel.
QPoint onView(const AppDelegate& app, double x, double y) {
    return {static_cast<int>(x), static_cast<int>(app.recordingModel().size_Screen().height - y)};
}

enum class HowToAnswer { OkChecked, OkUnchecked, Closed, Escape };

Step answerHowTo(HowToAnswer answer) {
    return {"how-to dialog", [answer] {
                Window_Region_How_It_Works* dialog = shownHowTo();
                if (!dialog) {
                    return false;
                }
                dialog->checkDontShowAgain()->setChecked(answer == HowToAnswer::OkChecked);
                switch (answer) {
                    case HowToAnswer::OkChecked:
                    case HowToAnswer::OkUnchecked:
                        QTest::mouseClick(dialog->btnOK(), Qt::LeftButton);
                        break;
                    case HowToAnswer::Closed:
                        dialog->close();
                        break;
                    case HowToAnswer::Escape:
                        QTest::keyClick(dialog, Qt::Key_Escape);
                        break;
                }
                return true;
            }};
}

// Clicks the confirm square at the centre of the current rectangle.
Step confirm(AppDelegate& app) {
    return {"confirm", [&app] {
                Window_Transparent_Region* overlay = runningOverlay(app);
                if (!overlay) {
                    return false;
                }
                const region::FrameDimension centre =
                    app.captureChoice().arrayScreenPointSquare()[2];
                QTest::mouseClick(overlay->viewTransparentRegion(), Qt::LeftButton, {},
                                  onView(app, centre.x() + 5, centre.y() + 5));
                return true;
            }};
}

Step dragUpperRightTo(AppDelegate& app, QPoint to) {
    return {"drag", [&app, to] {
                Window_Transparent_Region* overlay = runningOverlay(app);
                if (!overlay) {
                    return false;
                }
                View_Transparent_Region* view = overlay->viewTransparentRegion();
                const region::FrameDimension corner =
                    app.captureChoice().arrayScreenPointSquare()[4];
                const QPoint from = onView(app, corner.x() + 5, corner.y() + 5);
                QTest::mousePress(view, Qt::LeftButton, {}, from);
                QTest::mouseMove(view, (from + to) / 2);
                QTest::mouseMove(view, to);
                QTest::mouseRelease(view, Qt::LeftButton, {}, to);
                return true;
            }};
}

Step waitForRegion(AppDelegate& app, platform::RectF expected) {
    return {"redraw publishes the rectangle",
            [&app, expected] { return app.captureChoice().rect_Screen_Region() == expected; }};
}

void runRegionCommand(AppDelegate& app, std::vector<Step> steps) {
    ModalScript script(std::move(steps));
    script.start();
    app.OnRecordRegion(app.btnRecordRegion);
    EXPECT_EQ(script.failedStep(), "");
    EXPECT_TRUE(script.finished());
}

// The 320 x 240 rectangle centred on the screen, as the first redraw publishes it.
platform::RectF centredRegion(const AppDelegate& app) {
    const double x0 = static_cast<int>((app.recordingModel().size_Screen().width - 320) * 0.5);
    const double y0 = static_cast<int>((app.recordingModel().size_Screen().height - 240) * 0.5);
    return {x0, y0, 320, 240};
}

TEST(CaptureMode, FullScreenOnlyResetsTheMode) {
    AppHarness harness;
    AppDelegate& app = harness.app();
    app.captureChoice().set_i_Type_Screen_Capture(1);
    app.captureChoice().set_rect_Screen_Region({10, 20, 30, 40});
    app.OnRecordFullScreen(app.btnRecordFullScreen);
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 0);
    EXPECT_EQ(app.captureChoice().rect_Screen_Region(), (platform::RectF{10, 20, 30, 40}));
}

TEST(CaptureMode, HowToAnswersDecideWhatIsStoredAndTheOverlayFollows) {
    struct Case {
        const char* name;
        HowToAnswer answer;
        std::int64_t flag;
        const char* stored;
    } cases[] = {
        {"OK with the check box on", HowToAnswer::OkChecked, 0, "0"},
        {"OK with the check box off", HowToAnswer::OkUnchecked, 1, "1"},
        {"closed with the window control", HowToAnswer::Closed, 1, "1"},
        {"closed with Escape", HowToAnswer::Escape, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness harness;
        AppDelegate& app = harness.app();
        runRegionCommand(app, {answerHowTo(c.answer), confirm(app)});
        EXPECT_EQ(app.captureChoice().b_Show_Select_Region_How_To(), c.flag);
        EXPECT_EQ(storedFlag(harness.settingsFile), c.stored);
        EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 1);
        EXPECT_EQ(app.captureChoice().rect_Screen_Region(), centredRegion(app));
        EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
    }
}

TEST(CaptureMode, StoredValuesOtherThanOneSkipTheHowTo) {
    for (const char* stored : {"0", "2", "abc"}) {
        SCOPED_TRACE(stored);
        AppHarness harness({.launch = false});
        QSettings(QString::fromStdString(harness.settingsFile.string()), QSettings::IniFormat)
            .setValue(QLatin1String(region::kShowSelectRegionHowToKey), stored);
        harness.launch();
        AppDelegate& app = harness.app();
        bool howToSeen = false;
        runRegionCommand(app, {{"overlay first",
                                [&] {
                                    howToSeen = howToSeen || shownHowTo() != nullptr;
                                    return runningOverlay(app) != nullptr;
                                }},
                               confirm(app)});
        EXPECT_FALSE(howToSeen);
        EXPECT_EQ(storedFlag(harness.settingsFile), stored);
    }
}

TEST(CaptureMode, DontShowAgainSurvivesARestart) {
    testsupport::TempDir kept;
    const auto settingsFile = kept / "settings.ini";
    {
        AppHarness first({.settingsFile = settingsFile});
        AppDelegate& app = first.app();
        EXPECT_EQ(app.captureChoice().b_Show_Select_Region_How_To(), 1);
        runRegionCommand(app, {answerHowTo(HowToAnswer::OkChecked), confirm(app)});
    }
    AppHarness second({.settingsFile = settingsFile});
    AppDelegate& app = second.app();
    EXPECT_EQ(app.captureChoice().b_Show_Select_Region_How_To(), 0);
    bool howToSeen = false;
    runRegionCommand(app, {{"overlay first",
                            [&] {
                                howToSeen = howToSeen || shownHowTo() != nullptr;
                                return runningOverlay(app) != nullptr;
                            }},
                           confirm(app)});
    EXPECT_FALSE(howToSeen);
}

class RegionSelection : public ::testing::Test {
  protected:
    void SetUp() override { app.captureChoice().set_b_Show_Select_Region_How_To(0); }

    AppHarness harness;
    AppDelegate& app = harness.app();
};

TEST_F(RegionSelection, DraggedCornerAndConfirmPublishTheRectangle) {
    const platform::RectF start = centredRegion(app);
    // Upper-right handle centre to (start right + 120, start top + 60), in overlay coordinates.
    const QPoint to = onView(app, start.x + start.width + 120, start.y + start.height + 60);
    // The dragged square's corner is the pointer, so the rectangle reaches 5 points beyond it.
    const platform::RectF dragged{start.x, start.y, start.width + 125, start.height + 65};
    runRegionCommand(app, {dragUpperRightTo(app, to), waitForRegion(app, dragged), confirm(app)});

    EXPECT_EQ(app.captureChoice().rect_Screen_Region(), dragged);
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 1);
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
    EXPECT_EQ(app.captureChoice().size_Region(), (platform::SizeF{320, 240}));
}

TEST_F(RegionSelection, EveryRunStartsFromTheCentredRectangle) {
    const platform::RectF start = centredRegion(app);
    runRegionCommand(app, {dragUpperRightTo(app, onView(app, 700, 500)), confirm(app)});
    ASSERT_NE(app.captureChoice().rect_Screen_Region(), start);
    app.OnRecordFullScreen(app.btnRecordFullScreen);
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 0);

    runRegionCommand(app, {{"overlay placed afresh",
                            [&] {
                                return runningOverlay(app) &&
                                       region::boundingRectOfHandleSquares(
                                           app.captureChoice().arrayScreenPointSquare()) == start;
                            }},
                           confirm(app)});
    EXPECT_EQ(app.captureChoice().rect_Screen_Region(), start);
}

TEST_F(RegionSelection, EscapeEndsTheSelectionKeepingTheRectangleShown) {
    const platform::RectF start = centredRegion(app);
    const QPoint to = onView(app, start.x + start.width + 40, start.y + start.height + 20);
    const platform::RectF dragged{start.x, start.y, start.width + 45, start.height + 25};
    runRegionCommand(app, {dragUpperRightTo(app, to),
                           waitForRegion(app, dragged),
                           {"escape", [&] {
                                Window_Transparent_Region* overlay = runningOverlay(app);
                                if (overlay) {
                                    QTest::keyClick(overlay->viewTransparentRegion(),
                                                    Qt::Key_Escape);
                                }
                                return overlay != nullptr;
                            }}});
    EXPECT_EQ(app.captureChoice().rect_Screen_Region(), dragged);
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 1);
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
}

TEST_F(RegionSelection, ScreenChangeDismissesTheOverlayAndFallsBackToFullScreen) {
    QPointer<Window_Transparent_Region> seen;
    runRegionCommand(app, {{"screen changes", [&] {
                                seen = runningOverlay(app);
                                if (!seen) {
                                    return false;
                                }
                                // As if the screen had been resized since the run took its frame.
                                platform::RectF wider = app.recordingModel().frame_Screen();
                                wider.width += 100;
                                app.recordingModel().set_frame_Screen(wider);
                                app.screenParametersChanged();
                                return true;
                            }}});
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 0);
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
    EXPECT_TRUE(seen.isNull()) << "the region command releases the overlay when it returns";
    EXPECT_FALSE(app.window->isHidden());
}

TEST_F(RegionSelection, ASecondRegionCommandDuringTheSelectionIsIgnored) {
    bool nestedReturned = false;
    runRegionCommand(app, {{"second command",
                            [&] {
                                if (!runningOverlay(app)) {
                                    return false;
                                }
                                Window_Transparent_Region* first = app.captureMode().pFullScreen;
                                app.OnRecordRegion(app.btnRecordRegion);
                                nestedReturned = app.captureMode().pFullScreen.data() == first;
                                return true;
                            }},
                           confirm(app)});
    EXPECT_TRUE(nestedReturned);
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
}

}  // namespace
