#pragma once

#include <QDialog>
#include <memory>

class AppDelegate;
class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class Window_FPS;
}

// The frame-rate dialog: the rates 1 to 60 and nothing else can be chosen. OK writes the chosen
// rate to the controller's u_FPS; Cancel and closing the window change nothing. A new one is
// made for every opening. Main thread only.
class Window_FPS : public QDialog {
    Q_OBJECT

  public:
    Window_FPS(AppDelegate& app, QWidget* parent);
    ~Window_FPS() override;

    bool bOK = false;
    QComboBox* comboScreenFPS() const;
    QLabel* labelFPS() const;
    QLabel* labelNote() const;
    QPushButton* buttonOK() const;
    QPushButton* buttonCancel() const;

    void OnOK(QObject* sender);
    void OnCancel(QObject* sender);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void windowDidLoad();
    void windowWillClose();

    AppDelegate& app_;
    std::unique_ptr<Ui::Window_FPS> ui_;
};
