// The GIF tab's size and rate controls on the real controller and widgets.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "platform/qt/FilledInText.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "support/Wait.h"

namespace {

using testsupport::AppHarness;

class GifSettingsActions : public ::testing::Test {
  protected:
    void SetUp() override {
        app().captureChoice().set_i_Type_Screen_Capture(1);
        app().captureChoice().set_rect_Screen_Region({560, 330, 320, 240});
        app().recordingModel().set_u_Record_Current_FPS(12);
        harness.writeFrameZero();
        app().selectTabViewItemAtIndex(2);
        app().window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app().window));
        ASSERT_EQ(app().tabviewMain->currentIndex(), 2);
        ASSERT_TRUE(app().radioGIFCustomDimension->isVisible());
        ASSERT_TRUE(app().radioGIFCustomDimension->isEnabled());
    }
    AppDelegate& app() { return harness.app(); }
    QString width() { return app().textGIFWidth->text(); }
    QString height() { return app().textGIFHeigth->text(); }

    // On the indicator: a button only counts clicks on its indicator and label.
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Types into a field like a user: focus, select all, keys, then Return.
    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    AppHarness harness;
};

TEST_F(GifSettingsActions, RadioButtonsSteerTheFields) {
    EXPECT_EQ(width(), "320");
    EXPECT_EQ(height(), "240");
    EXPECT_FALSE(app().textGIFWidth->isEnabled());

    click(app().radioGIFCustomDimension);
    EXPECT_TRUE(app().radioGIFCustomDimension->isChecked());
    EXPECT_FALSE(app().radioGIFOriginalDimension->isChecked());
    EXPECT_TRUE(app().textGIFWidth->isEnabled());
    EXPECT_TRUE(app().textGIFHeigth->isEnabled());
    EXPECT_TRUE(app().checkGIFKeepAspectRatio->isEnabled());

    app().textGIFWidth->setText("99");
    app().captureChoice().set_rect_Screen_Region({560, 330, 445, 375});
    click(app().radioGIFOriginalDimension);
    EXPECT_FALSE(app().textGIFWidth->isEnabled());
    EXPECT_FALSE(app().checkGIFKeepAspectRatio->isEnabled());
    EXPECT_EQ(width(), "445");
    EXPECT_EQ(height(), "375");

    click(app().radioGIFCustomFPS);
    EXPECT_TRUE(app().comboGIFFPS->isEnabled());
    app().comboGIFFPS->setCurrentIndex(29);
    click(app().radioGIFOriginalFPS);
    EXPECT_FALSE(app().comboGIFFPS->isEnabled());
    EXPECT_EQ(app().comboGIFFPS->currentIndex(), 11);
    EXPECT_EQ(app().comboGIFFPS->currentText(), "12");
}

TEST_F(GifSettingsActions, TypingOneSideComputesTheOtherFromTheReference) {
    struct Case {
        platform::RectF region;
        bool typeWidth;
        const char* typed;
        const char* width;
        const char* height;
    } const cases[] = {
        {{0, 0, 320, 240}, true, "400", "400", "300"},
        {{0, 0, 320, 240}, false, "75", "100", "75"},
        {{0, 0, 320, 240}, true, "400.7", "400", "301"},
        {{0, 0, 320, 240}, true, "-100", "-100", "-75"},
        {{0, 0, 1366, 768}, false, "600", "1068", "600"},
        {{0, 0, 500, 333}, false, "333", "501", "333"},
        {{0, 0, 640, 481}, true, "640", "640", "482"},
        {{0, 0, 320, 240}, true, "0", "0", "111"},  // unchanged but for the typed text
        {{0, 0, 320, 240}, true, "abc", "abc", "111"},
    };
    click(app().radioGIFCustomDimension);
    app().checkGIFKeepAspectRatio->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app().captureChoice().set_rect_Screen_Region(c.region);
        app().textGIFWidth->setText("111");
        app().textGIFHeigth->setText("111");
        type(c.typeWidth ? app().textGIFWidth : app().textGIFHeigth, c.typed);
        EXPECT_EQ(width(), c.width);
        EXPECT_EQ(height(), c.height);
    }
}

TEST_F(GifSettingsActions, OurOwnTextsDoNotRecomputeWhenTheUserMovesOn) {
    click(app().radioGIFCustomDimension);
    app().checkGIFKeepAspectRatio->setChecked(true);
    type(app().textGIFWidth, "400.7");
    ASSERT_EQ(height(), "301");
    // Leaving the height field, whose text we wrote, must not turn 400 into ceil(4/3 × 301).
    app().textGIFHeigth->setFocus();
    app().textGIFWidth->setFocus();
    QTest::keyClick(app().textGIFHeigth, Qt::Key_Return);
    EXPECT_EQ(width(), "400");
    EXPECT_EQ(height(), "301");
}

TEST_F(GifSettingsActions, KeepAspectRatioAppliesOnlyWhenOn) {
    click(app().radioGIFCustomDimension);
    app().checkGIFKeepAspectRatio->setChecked(false);
    type(app().textGIFWidth, "1000");
    EXPECT_EQ(height(), "240");
    click(app().checkGIFKeepAspectRatio);
    ASSERT_TRUE(app().checkGIFKeepAspectRatio->isChecked());
    EXPECT_EQ(width(), "1000");
    EXPECT_EQ(height(), "750");
}

TEST_F(GifSettingsActions, NoReferenceChangesOnlyStates) {
    app().captureChoice().set_i_Type_Screen_Capture(7);
    click(app().radioGIFCustomDimension);
    app().checkGIFKeepAspectRatio->setChecked(true);
    type(app().textGIFWidth, "500");
    EXPECT_EQ(height(), "240");
    click(app().radioGIFOriginalDimension);
    EXPECT_EQ(width(), "500");
    EXPECT_FALSE(app().textGIFWidth->isEnabled());
}

TEST_F(GifSettingsActions, TheNoteBesideTheRateSaysWhenTheGifPlaysSlower) {
    QLabel* note = app().labelGIFRateNote;
    EXPECT_TRUE(note->isHidden()) << "12 fps plays as recorded";

    // A 60 fps recording: its GIF plays at 50, from the tab's first showing.
    app().recordingModel().set_u_Record_Current_FPS(60);
    app().selectTabViewItemAtIndex(0);
    app().selectTabViewItemAtIndex(2);
    ASSERT_EQ(app().comboGIFFPS->currentText(), "60");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), filledInText(qtTrId("IDD_GIF_RATE_CAPPED"), {"50"}));

    click(app().radioGIFCustomFPS);
    app().comboGIFFPS->setCurrentIndex(29);  // 30 fps: plays as chosen
    EXPECT_TRUE(note->isHidden());

    // Above a 20 fps recording's rate: it plays at the recording's.
    app().recordingModel().set_u_Record_Current_FPS(20);
    app().comboGIFFPS->setCurrentIndex(39);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), filledInText(qtTrId("IDD_RATE_OF_RECORDING"), {"20"}));
}

}  // namespace
