#include "recording/PointerOption.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QSettings>

#include "platform/ScreenSource.h"
#include "platform/ScreenSourceLoader.h"
#include "platform/qt/TextKeyProperty.h"

namespace recording {

PointerOption::PointerOption(QSettings& settings, platform::ScreenSource* source, QObject* parent)
    : QObject(parent), settings_(settings), source_(source) {
    if (source_) {
        source_->setShowsPointer(shown());
    }
}

bool PointerOption::shown() const {
    return platform::showPointerSetting(settings_);
}

void PointerOption::setShown(bool shown) {
    settings_.setValue(QLatin1String(platform::kShowPointerKey), shown);
    if (source_) {
        source_->setShowsPointer(shown);
    }
    showChoice();
}

void PointerOption::addMenuItem(QMenu* menu) {
    menuItem_ = menu->addAction(qtTrId("IDD_SHOW_POINTER"));
    menuItem_->setObjectName(QStringLiteral("menuitemActionRecordShowPointer"));
    menuItem_->setProperty(kTextKeyProperty, "IDD_SHOW_POINTER");
    menuItem_->setCheckable(true);
    connect(menuItem_, &QAction::toggled, this, &PointerOption::setShown);
    showChoice();
}

void PointerOption::addCheckBox(QBoxLayout* layout) {
    checkBox_ = new QCheckBox(qtTrId("IDD_SHOW_POINTER"));
    checkBox_->setObjectName(QStringLiteral("checkRecordShowPointer"));
    checkBox_->setToolTip(qtTrId("IDD_SHOW_POINTER_TIP"));
    layout->insertWidget(layout->count() - 1, checkBox_);
    connect(checkBox_, &QCheckBox::toggled, this, &PointerOption::setShown);
    showChoice();
}

// Both controls show the stored choice; a source that cannot draw the pointer greys them out.
void PointerOption::showChoice() {
    const bool on = shown();
    const bool possible = source_ && source_->canShowPointer();
    if (menuItem_) {
        const QSignalBlocker quiet(menuItem_);
        menuItem_->setChecked(on);
        menuItem_->setEnabled(possible);
    }
    if (checkBox_) {
        const QSignalBlocker quiet(checkBox_);
        checkBox_->setChecked(on);
        checkBox_->setEnabled(possible);
    }
}

}  // namespace recording
