#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "app/AppDelegate.h"
#include "app/ui/GatedTabWidget.h"
#include "export/ExportController.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"
#include "recording/StartDelay.h"
#include "trim/CutController.h"

namespace {

// Each tab page carries its identifier: "1" Record, "2" Cut, "3" GIF.
std::optional<MainTab> tabOf(const QWidget* item) {
    const QString identifier = item ? item->property("identifier").toString() : QString();
    if (identifier == QLatin1String("1")) {
        return MainTab::Record;
    }
    if (identifier == QLatin1String("2")) {
        return MainTab::Cut;
    }
    if (identifier == QLatin1String("3")) {
        return MainTab::GIF;
    }
    return std::nullopt;
}

}  // namespace

bool AppDelegate::tabViewShouldSelectTabViewItem(QTabWidget* tabView, QWidget* item) const {
    if (tabView != tabviewMain) {
        return true;
    }
    const std::optional<MainTab> tab = tabOf(item);
    if (!tab) {
        return true;
    }
    const bool recordStopped =
        recordingModel_->recordState().status() == recording::RecordStatus::Stopped;
    const bool playStopped = timeline_->playStatus() == trim::PlayStatus::Stopped;
    switch (*tab) {
        case MainTab::Record:
            return playStopped;
        case MainTab::Cut:
            return recordStopped;
        case MainTab::GIF:
            return recordStopped && playStopped;
    }
    return true;
}

void AppDelegate::tabViewDidSelectTabViewItem(QTabWidget* tabView, QWidget* item) {
    if (tabView != tabviewMain) {
        return;
    }
    const std::optional<MainTab> tab = tabOf(item);
    if (!tab) {
        return;
    }
    switch (*tab) {
        case MainTab::Record:
            exporter_->leaveTab();
            startOneSecondTimer();
            startRefreshTimer();
            setSubmenus(true, false, false);
            break;
        case MainTab::Cut:
            exporter_->leaveTab();
            setUpCutTab();
            break;
        case MainTab::GIF:
            setUpGIFTab();
            break;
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
    recording_->startDelay().cancel();
    timerdebug1Second->invalidate();
    timerVideoRefresh->invalidate();
    cut_->enableForTab();
    setSubmenus(false, true, false);
}

void AppDelegate::setUpGIFTab() {
    recording_->startDelay().cancel();
    timerdebug1Second->invalidate();
    timerVideoRefresh->invalidate();
    exporter_->setUpForTab(frameZeroExists());
    setSubmenus(false, false, true);
}
