#include "app/ui/Window_Progress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui_Window_Progress.h"

namespace {
// The bar counts in integers; a finer scale keeps fractional percentages visible.
constexpr double kBarScale = 1000.0;

int toBarUnits(double value, double scale) {
    double scaled = std::round(value * scale);
    scaled = std::clamp(scaled, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(scaled);
}
}  // namespace

Window_Progress::Window_Progress(QWidget* mainWindow)
    : QDialog(mainWindow), ui_(std::make_unique<Ui::Window_Progress>()) {
    ui_->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    //: The progress window's label while the app works.
    setPhase(qtTrId("IDD_PROGRESS_WORKING"));
    //: The progress window's button that stops an export.
    ui_->btnCancel->setText(qtTrId("IDD_PROGRESS_CANCEL"));
    ui_->btnCancel->setVisible(false);
    connect(ui_->btnCancel, &QPushButton::clicked, this, &Window_Progress::requestCancel);
    applyToBar();
}

Window_Progress::~Window_Progress() = default;

QLabel* Window_Progress::labelDescription() const {
    return ui_->labelDescription;
}

QProgressBar* Window_Progress::progressBar() const {
    return ui_->progressBar;
}

QPushButton* Window_Progress::btnCancel() const {
    return ui_->btnCancel;
}

void Window_Progress::setIndeterminate(bool indeterminate) {
    indeterminate_ = indeterminate;
    applyToBar();
}

void Window_Progress::setPhase(const QString& text) {
    ui_->labelDescription->setText(text);
    ui_->progressBar->setAccessibleName(text);
}

void Window_Progress::setCancellable(bool cancellable) {
    cancellable_ = cancellable;
    ui_->btnCancel->setVisible(cancellable);
    ui_->btnCancel->setEnabled(cancellable && !cancelRequested_);
}

void Window_Progress::requestCancel() {
    if (!cancellable_ || cancelRequested_ || ending_) {
        return;
    }
    cancelRequested_ = true;
    ui_->btnCancel->setEnabled(false);
    Q_EMIT cancelRequested();
}

void Window_Progress::beginSheet() {
    if (auto* owner = parentWidget()) {
        auto centre = owner->geometry().center();
        adjustSize();
        move(centre.x() - width() / 2, owner->geometry().top() + 40);
    }
    show();
    raise();
}

void Window_Progress::endSheet() {
    ending_ = true;
    hide();
    // Without a window manager nobody else hands the keyboard back to the main window.
    if (auto* owner = parentWidget()) {
        owner->activateWindow();
    }
}

void Window_Progress::setMinValue(double value) {
    min_ = value;
    applyToBar();
}

void Window_Progress::setMaxValue(double value) {
    max_ = value;
    applyToBar();
}

void Window_Progress::setDoubleValue(double value) {
    value_ = value;
    applyToBar();
    ui_->progressBar->update();
}

void Window_Progress::applyToBar() {
    double span = std::max(max_ - min_, 0.0);
    double scale = span * kBarScale < std::numeric_limits<int>::max() ? kBarScale : 1.0;
    auto* bar = ui_->progressBar;
    if (indeterminate_) {
        bar->setRange(0, 0);
        return;
    }
    bar->setRange(0, toBarUnits(span, scale));
    bar->setValue(toBarUnits(std::clamp(value_ - min_, 0.0, span), scale));
}

void Window_Progress::closeEvent(QCloseEvent* event) {
    // Only the owner ends the window; the window manager's close button at most asks to cancel.
    if (ending_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    requestCancel();
}

void Window_Progress::reject() {
    if (ending_) {
        QDialog::reject();
        return;
    }
    requestCancel();
}

void Window_Progress::keyPressEvent(QKeyEvent* event) {
    // The menu's Quit is Ctrl+Q; not every platform theme binds QKeySequence::Quit.
    const bool quit = event->matches(QKeySequence::Quit) ||
                      (event->key() == Qt::Key_Q && event->modifiers() == Qt::ControlModifier);
    if (quit) {
        event->accept();
        Q_EMIT quitRequested();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        requestCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}
