#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

namespace Ui {
class MainWindow;
}

// The main window built from MainWindow.ui; closing it ends the application.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow& ui() const { return *ui_; }
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::unique_ptr<Ui::MainWindow> ui_;
    std::function<void()> closeHandler_;
    std::function<bool()> closeGuard_;
};
