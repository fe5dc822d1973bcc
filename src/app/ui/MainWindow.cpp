#include "app/ui/MainWindow.h"

#include <QCloseEvent>

#include "app/WindowSize.h"
#include "ui_MainWindow.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()) {
    ui_->setupUi(this);
    setMinimumSize(mainWindowSizeFor(QSize(0, 0)));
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
