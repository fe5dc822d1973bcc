#pragma once

#include <QObject>

class QAction;
class QBoxLayout;
class QCheckBox;
class QMenu;
class QSettings;

namespace platform {
class ScreenSource;
}

namespace recording {

// Whether frames show the pointer: a check item in the Record menu and a check box on the Record
// tab, kept in step, kept in the settings, and passed on to the screen source. Main thread only.
class PointerOption : public QObject {
    Q_OBJECT

  public:
    // `source` may be null (nothing is passed on).
    PointerOption(QSettings& settings, platform::ScreenSource* source, QObject* parent = nullptr);

    bool shown() const;
    void setShown(bool shown);
    // Adds the check item at the end of `menu`.
    void addMenuItem(QMenu* menu);
    // Adds the check box to `layout` before its last item.
    void addCheckBox(QBoxLayout* layout);

  private:
    void showChoice();

    QSettings& settings_;
    platform::ScreenSource* source_;
    QAction* menuItem_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
};

}  // namespace recording
