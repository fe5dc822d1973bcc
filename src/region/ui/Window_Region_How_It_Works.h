#pragma once

#include <QDialog>
#include <memory>

class QSettings;
class QCheckBox;
class QPushButton;

namespace region {
class CaptureChoice;
}

namespace Ui {
class Window_Region_How_It_Works;
}

// The short how-to shown before the region overlay, with its "don't show again" choice. Its
// layout comes from its interface file, its texts from the text keys. A fresh one is made for every
// use.
class Window_Region_How_It_Works : public QDialog {
    Q_OBJECT

  public:
    // OK with "don't show again" clears the flag and stores it in the settings.
    Window_Region_How_It_Works(region::CaptureChoice& choice, QSettings& settings,
                               QWidget* mainWindow);
    ~Window_Region_How_It_Works() override;

    QCheckBox* checkDontShowAgain() const;
    QPushButton* btnOK() const;

    // Shows the dialog application-modal; 1 after OK, 0 when it was closed.
    int runModal();

    // OK: with the check box on, the choice is taken and stored; the dialog ends with 1.
    void OnOK();
    // Closing the window stores nothing; the dialog ends with 0.
    void windowWillClose();

  protected:
    void reject() override;

  private:
    void placeTexts();

    region::CaptureChoice& choice_;
    QSettings& settings_;
    std::unique_ptr<Ui::Window_Region_How_It_Works> ui_;
};
