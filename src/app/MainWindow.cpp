#include "app/MainWindow.h"

#include <QCloseEvent>

#include "app/AppDelegate.h"
#include "ui_MainWindow.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()) {
    ui_->setupUi(this);
    auto minimum = AppDelegate::windowWillResize(QSize(0, 0));
    setMinimumSize(minimum);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    if (closeHandler_) {
        closeHandler_();
    }
}
