#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "ui_MainWindow.h"

using testsupport::AppHarness;

namespace {

// Where a Save tab control ends, from the tab's left edge.
int rightEdgeOf(QWidget* control, QWidget* tab) {
    return control->mapTo(tab, QPoint(control->width(), 0)).x();
}

// On a wide window the Save tab keeps a column of a readable width, its buttons beside their
// settings; on the window's first size nothing moves.
TEST(SaveTabLayout, AWideWindowKeepsAColumnOfReadableWidth) {
    AppHarness harness;
    AppDelegate& app = harness.app();
    Ui::MainWindow& ui = app.window->ui();
    app.window->show();
    app.selectTab(MainTab::GIF);
    ASSERT_EQ(app.tabviewMain->currentIndex(), static_cast<int>(MainTab::GIF));
    QApplication::processEvents();
    const int firstWidth = app.window->width();
    const int buttonAtFirst = rightEdgeOf(app.btnGIFExport, ui.tabGIF);
    EXPECT_GE(buttonAtFirst, ui.tabGIF->width() - 40)
        << "at its first size the column fills the tab";

    app.window->resize(2400, app.window->height());
    QApplication::processEvents();
    ASSERT_GT(app.window->width(), firstWidth + 1000);
    for (QWidget* control :
         {static_cast<QWidget*>(ui.groupGIFSize), static_cast<QWidget*>(ui.groupGIFRate),
          static_cast<QWidget*>(app.btnGIFExport), static_cast<QWidget*>(app.btnWebPExport)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_LE(rightEdgeOf(control, ui.tabGIF), 800);
    }
}

}  // namespace
