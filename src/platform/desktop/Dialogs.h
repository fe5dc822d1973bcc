#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace platform {

struct SavePanelRequest {
    QString title;
    QString suggestedName;
    bool canCreateDirectories = true;
    // The one file filter shown, "GIF images (*.gif)"; none when empty.
    QString nameFilter;
    // Added to a name typed without one, where the dialog does it ("gif").
    QString extension;
};

// The user-facing dialogs and desktop services the app needs, behind one seam so that tests can
// script the answers and record what was shown. Main thread only.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // An application-modal alert with one button; returns when it is pressed.
    virtual void alert(QWidget* parent, const QString& message, const QString& informativeText,
                       const QString& button) = 0;
    // An application-modal alert with two buttons, `accept` the default; true when `accept` is
    // pressed, false for `reject` or Escape.
    virtual bool ask(QWidget* parent, const QString& message, const QString& informativeText,
                     const QString& accept, const QString& reject) = 0;
    // An application-modal alert with a row of buttons, the first the default and the last
    // the one Escape presses; the index of the button pressed.
    virtual int choose(QWidget* parent, const QString& message, const QString& informativeText,
                       const QStringList& buttons) = 0;
    // A modal question for a number between `least` and `most`, shown with `decimals` decimals
    // and `value` at first; nothing when the user cancels.
    virtual std::optional<double> askNumber(QWidget* parent, const QString& title,
                                            const QString& label, double value, double least,
                                            double most, int decimals) = 0;
    // A modal save panel; the chosen path, or nothing when the user cancels.
    virtual std::optional<QString> savePanel(QWidget* parent, const SavePanelRequest& request) = 0;
    // Asks the desktop to open a web address or a folder; false when it has nothing to open it
    // with (the caller tells the user).
    virtual bool openUrl(const QUrl& url) = 0;
};

// The settings key of the folder the last save panel saved in.
inline constexpr const char* kLastSaveFolderKey = "Save/LastFolder";

// The real dialogs: QMessageBox, QFileDialog and QDesktopServices. Save panels open in the
// folder chosen last (kept in the settings file), at first in the user's pictures folder.
class QtDialogs : public Dialogs {
  public:
    void alert(QWidget* parent, const QString& message, const QString& informativeText,
               const QString& button) override;
    bool ask(QWidget* parent, const QString& message, const QString& informativeText,
             const QString& accept, const QString& reject) override;
    int choose(QWidget* parent, const QString& message, const QString& informativeText,
               const QStringList& buttons) override;
    std::optional<double> askNumber(QWidget* parent, const QString& title, const QString& label,
                                    double value, double least, double most, int decimals) override;
    std::optional<QString> savePanel(QWidget* parent, const SavePanelRequest& request) override;
    bool openUrl(const QUrl& url) override;

  private:
    QString lastFolder_;
};

}  // namespace platform
