#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class Window_FPS;
}

// The frame-rate dialog: the rates 1 to 60 and nothing else can be chosen. OK writes the chosen
// rate to the u_FPS it is given; Cancel and closing the window change nothing. A new one is
// made for every opening. Main thread only.
struct FrameRateTexts {
    const QString& s_IDD_FPS;
    const QString& s_IDD_NOTE;
    const QString& s_IDD_OK;
    const QString& s_IDD_CANCEL;
};

class Window_FPS : public QDialog {
    Q_OBJECT

  public:
    Window_FPS(std::uint64_t& u_FPS, const FrameRateTexts& texts, QWidget* parent);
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
    void windowDidLoad(const FrameRateTexts& texts);
    void windowWillClose();

    std::uint64_t& u_FPS_;
    std::unique_ptr<Ui::Window_FPS> ui_;
};
