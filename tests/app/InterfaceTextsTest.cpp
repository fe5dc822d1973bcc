#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include "app/AppHarness.h"
#include "app/Mnemonics.h"
#include "app/ui/GatedTabWidget.h"

using testsupport::AppHarness;

namespace {

TEST(InterfaceTexts, WithoutATranslationEveryControlShowsItsKey) {
    AppHarness harness;
    auto& app = harness.app();
    EXPECT_EQ(app.tabviewMain->tabText(0), "IDD_RECORD");
    EXPECT_EQ(app.tabviewMain->tabText(1), "IDD_CUT");
    EXPECT_EQ(app.tabviewMain->tabText(2), "IDD_SAVE");
    // A key without its text keeps the name it would have taken.
    EXPECT_EQ(withoutMnemonic(app.menuitemAbout->text()), "IDD_ABOUT_APP (Vantelo)");
    EXPECT_EQ(withoutMnemonic(app.menuitemQuit->text()), "IDD_QUIT_APP (Vantelo)");
    EXPECT_EQ(withoutMnemonic(app.menuitemHelp->text()), "IDD_HELP_APP (Vantelo)");
    EXPECT_EQ(app.labelInstructions->text(), "IDD_INSTRUCTIONS");
    EXPECT_EQ(app.btnGIFExport->text(), "IDD_GENERATE_GIF");
    EXPECT_EQ(app.btnGIFExport->toolTip(), "IDD_GENERATE_GIF");
    // The three texts no control takes are loaded all the same.
    EXPECT_EQ(app.s_IDD_OK, "IDD_OK");
    EXPECT_EQ(app.s_IDD_CANCEL, "IDD_CANCEL");
    EXPECT_EQ(app.s_IDD_CLOSE, "IDD_CLOSE");
}

TEST(InterfaceTexts, EachKeyLandsEverywhereItBelongs) {
    AppHarness harness;
    auto& app = harness.app();
    struct Case {
        const char* key;
        std::vector<QString> places;
    } cases[] = {
        {"IDD_RECORD",
         {withoutMnemonic(app.menuitemTabRecord->text()),
          withoutMnemonic(app.menuitemActionRecordRecord->text()),
          withoutMnemonic(app.submenuitemRecord->text()), app.tabviewMain->tabText(0),
          app.btnRecordRecord->toolTip()}},
        {"IDD_PAUSE",
         {withoutMnemonic(app.menuitemActionRecordPause->text()),
          withoutMnemonic(app.menuitemActionCutPause->text()), app.btnRecordPause->toolTip(),
          app.btnCutPause->toolTip()}},
        {"IDD_STOP",
         {withoutMnemonic(app.menuitemActionRecordStop->text()),
          withoutMnemonic(app.menuitemActionCutStop->text()), app.btnRecordStop->toolTip(),
          app.btnCutStop->toolTip()}},
        {"IDD_CUT",
         {withoutMnemonic(app.menuitemTabCut->text()), withoutMnemonic(app.submenuitemCut->text()),
          app.tabviewMain->tabText(1)}},
        {"IDD_SAVE",
         {withoutMnemonic(app.menuitemTabGIF->text()), withoutMnemonic(app.submenuitemGIF->text()),
          app.tabviewMain->tabText(2)}},
        {"IDD_FULL_SCREEN",
         {withoutMnemonic(app.menuitemActionRecordFullScreen->text()),
          app.btnRecordFullScreen->toolTip()}},
        {"IDD_REGION",
         {withoutMnemonic(app.menuitemActionRecordRegion->text()), app.btnRecordRegion->toolTip()}},
        {"IDD_FPS",
         {withoutMnemonic(app.menuitemActionRecordFPS->text()), app.btnRecordFPS->toolTip(),
          app.labelFPS->text()}},
        {"IDD_PLAY",
         {withoutMnemonic(app.menuitemActionCutPlay->text()), app.btnCutPlay->toolTip()}},
        {"IDD_APP_HOME_PAGE", {withoutMnemonic(app.menuitemAppHomePage->text())}},
        {"IDD_COMPANY_PAGE", {withoutMnemonic(app.menuitemCompanyHomePage->text())}},
        {"IDD_PRIVACY_POLICY", {withoutMnemonic(app.menuitemPrivacyPolicy->text())}},
        {"IDD_SUBMIT_TICKET", {withoutMnemonic(app.menuitemSubmitTicket->text())}},
        {"IDD_RESOLUTION_EQUAL", {app.radioGIFOriginalDimension->text()}},
        {"IDD_RESOLUTION_CUSTOM", {app.radioGIFCustomDimension->text()}},
        {"IDD_WIDTH", {app.labelWidth->text()}},
        {"IDD_HEIGHT", {app.labelHeight->text()}},
        {"IDD_KEEP_ASPECT_RATIO", {app.checkGIFKeepAspectRatio->text()}},
        {"IDD_FPS_EQUAL", {app.radioGIFOriginalFPS->text()}},
        {"IDD_FORCE_FPS", {app.radioGIFCustomFPS->text()}},
        {"IDD_NOTE", {app.labelNote->text()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        for (const QString& place : c.places) {
            EXPECT_EQ(place, c.key);
        }
    }
}

TEST(InterfaceTexts, IconOnlyButtonsAreReadOutByTheirTooltip) {
    AppHarness harness;
    auto& app = harness.app();
    for (QPushButton* button :
         {app.btnRecordFullScreen, app.btnRecordRegion, app.btnRecordRecord, app.btnRecordPause,
          app.btnRecordStop, app.btnRecordFPS, app.btnCutPlay, app.btnCutPause, app.btnCutStop}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_EQ(button->accessibleName(), button->toolTip());
    }
    EXPECT_EQ(app.textGIFWidth->accessibleName(), "IDD_WIDTH");
}

TEST(InterfaceTexts, TheShippedEnglishTextsAreUsedWhenLoaded) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("vantelo_en"),
                                QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&translator);
    {
        AppHarness harness;
        auto& app = harness.app();
        EXPECT_EQ(app.tabviewMain->tabText(0), "Record");
        EXPECT_EQ(withoutMnemonic(app.menuitemAbout->text()), "About Vantelo");
        EXPECT_EQ(withoutMnemonic(app.menuitemHelp->text()), "Vantelo Help");
        EXPECT_EQ(app.btnCutPause->toolTip(),
                  withoutMnemonic(app.menuitemActionRecordPause->text()));
        EXPECT_EQ(app.btnCutPause->toolTip(), "Pause");
    }
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
