#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "recording/RecordingModel.h"
#include "recording/ui/Window_FPS.h"
#include "trim/Timeline.h"
#include "ui_MainWindow.h"

using testsupport::AppHarness;

namespace {

// The popup of a list of the 60 rates, open: its height against its rows'.
int popupRows(QComboBox* combo) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const int height = view->window()->height();
    const int row = std::max(view->sizeHintForRow(0), 1);
    combo->hidePopup();
    return height / row;
}

// The desktop's style opens a list's popup like a menu, as tall as the screen for 60 rates;
// both rate lists open a scrolling list of a dozen rows instead.
TEST(RateLists, OpenAsAScrollingListOfADozenRows) {
    AppHarness harness;
    AppDelegate& app = harness.app();
    app.window->show();
    std::uint64_t rate = 5;
    const FrameRateTexts texts{app.s_IDD_FPS, app.s_IDD_NOTE, app.s_IDD_OK, app.s_IDD_CANCEL};
    Window_FPS dialog(rate, texts, app.window);
    dialog.show();
    const struct {
        const char* name;
        QComboBox* combo;
    } lists[] = {{"the Save tab's rate", app.comboGIFFPS},
                 {"the frame-rate dialog's", dialog.comboScreenFPS()}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        ASSERT_EQ(list.combo->count(), 60);
        list.combo->setEnabled(true);
        EXPECT_LE(popupRows(list.combo), 13);
    }
}

// Save ▸ Export WebP, with its shortcut, is enabled with Export GIF and runs the WebP export.
TEST(MenuCommands, ExportWebPIsInTheSaveMenuBesideExportGIF) {
    AppHarness harness;
    AppDelegate& app = harness.app();
    QAction* item = app.menuitemActionWebPExport;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(app.window->ui().menuGIF->actions().contains(item));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(item->text().remove('&'), app.btnWebPExport->text());

    app.selectTab(MainTab::GIF);
    EXPECT_FALSE(item->isEnabled()) << "no recording";
    harness.writeFrameZero();
    app.selectTab(MainTab::Cut);
    app.selectTab(MainTab::GIF);
    ASSERT_EQ(app.tabviewMain->currentIndex(), static_cast<int>(MainTab::GIF));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->isEnabled(), app.menuitemActionGIFExport->isEnabled());

    // A loop count only the WebP export reads: its alert shows that the item ran that export.
    app.recordingModel().set_u_Record_Current_Frame(10);
    app.timeline().setSelection({0, 10});
    app.textGIFWidth->setText(QStringLiteral("320"));
    app.textGIFHeigth->setText(QStringLiteral("240"));
    app.txtWebPLoops->setText(QStringLiteral("-1"));
    item->trigger();
    ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(harness.dialogs.alerts[0].informativeText, app.s_IDD_INVALID_LOOP_COUNT);
}

}  // namespace
