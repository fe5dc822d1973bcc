#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/AppDelegate.h"
#include "app/GatedTabWidget.h"
#include "export/GifSettings.h"
#include "platform/RepeatingTimer.h"

namespace {

QString tabIdentifier(const QWidget* item) {
    return item ? item->property("identifier").toString() : QString();
}

// "%ld" of a size truncated toward zero.
QString wholeNumberText(double value) {
    return QString::number(exporting::truncateToInt64(value));
}

}  // namespace

bool AppDelegate::tabViewShouldSelectTabViewItem(QTabWidget* tabView, QWidget* item) const {
    if (tabView != tabviewMain) {
        return true;
    }
    const QString identifier = tabIdentifier(item);
    if (identifier == QLatin1String("1")) {
        return m_PlayStatus == 0;
    }
    if (identifier == QLatin1String("2")) {
        return m_RecordStatus == 0;
    }
    if (identifier == QLatin1String("3")) {
        return m_RecordStatus == 0 && m_PlayStatus == 0;
    }
    return true;
}

void AppDelegate::tabViewDidSelectTabViewItem(QTabWidget* tabView, QWidget* item) {
    if (tabView != tabviewMain) {
        return;
    }
    const QString identifier = tabIdentifier(item);
    if (identifier == QLatin1String("1")) {
        startOneSecondTimer();
        startRefreshTimer();
        setSubmenus(true, false, false);
    } else if (identifier == QLatin1String("2")) {
        setUpCutTab();
    } else if (identifier == QLatin1String("3")) {
        setUpGIFTab();
    }
}

void AppDelegate::selectTabViewItemAtIndex(int index) {
    tabviewMain->selectTabAtIndex(index);
}

void AppDelegate::setSubmenus(bool record, bool cut, bool gif) {
    submenuitemRecord->setEnabled(record);
    submenuitemCut->setEnabled(cut);
    submenuitemGIF->setEnabled(gif);
    commandsRecord->setEnabled(record);
    commandsCut->setEnabled(cut);
    commandsGIF->setEnabled(gif);
}

void AppDelegate::setUpCutTab() {
    timerdebug1Second->invalidate();
    timerVideoRefresh->invalidate();
    const bool recordingExists = frameZeroExists();
    btnCutPlay->setEnabled(recordingExists);
    btnCutPause->setEnabled(false);
    btnCutStop->setEnabled(false);
    menuitemActionCutPlay->setEnabled(recordingExists);
    menuitemActionCutPause->setEnabled(false);
    menuitemActionCutStop->setEnabled(false);
    setSubmenus(false, true, false);
}

void AppDelegate::setGIFControlsEnabled(bool enabled) {
    radioGIFOriginalDimension->setEnabled(enabled);
    radioGIFCustomDimension->setEnabled(enabled);
    textGIFWidth->setEnabled(enabled);
    textGIFHeigth->setEnabled(enabled);
    checkGIFKeepAspectRatio->setEnabled(enabled);
    radioGIFOriginalFPS->setEnabled(enabled);
    radioGIFCustomFPS->setEnabled(enabled);
    comboGIFFPS->setEnabled(enabled);
    btnGIFExport->setEnabled(enabled);
    menuitemActionGIFExport->setEnabled(enabled);
    // The WebP export shares the GIF tab's frames and checks.
    txtWebPLoops->setEnabled(enabled);
    btnWebPExport->setEnabled(enabled);
}

void AppDelegate::setUpGIFTab() {
    timerdebug1Second->invalidate();
    timerVideoRefresh->invalidate();
    if (!frameZeroExists()) {
        setGIFControlsEnabled(false);
        setSubmenus(false, false, true);
        return;
    }
    setGIFControlsEnabled(true);
    radioGIFOriginalDimension->setChecked(true);
    radioGIFCustomDimension->setChecked(false);
    if (i_Type_Screen_Capture == 1) {
        textGIFWidth->setText(wholeNumberText(rect_Screen_Region.width));
        textGIFHeigth->setText(wholeNumberText(rect_Screen_Region.height));
    } else if (i_Type_Screen_Capture == 0) {
        textGIFWidth->setText(wholeNumberText(imgScreenCapture.size().width));
        textGIFHeigth->setText(wholeNumberText(imgScreenCapture.size().height));
    }
    textGIFWidth->setEnabled(false);
    textGIFHeigth->setEnabled(false);
    checkGIFKeepAspectRatio->setEnabled(false);
    radioGIFOriginalFPS->setChecked(true);
    radioGIFCustomFPS->setChecked(false);
    // A measured rate outside the list shows its nearest entry.
    comboGIFFPS->setCurrentIndex(exporting::originalRateIndex(u_Record_Current_FPS));
    comboGIFFPS->setEnabled(false);
    setSubmenus(false, false, true);
}
