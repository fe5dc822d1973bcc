#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class Window_Progress;
}

// The small window-modal progress window over the main window: a label naming the work, a bar
// (determinate, or busy while the amount of work is unknown) and, for work that can be stopped,
// a Cancel button. A fresh one is made for every use.
class Window_Progress : public QDialog {
    Q_OBJECT

  public:
    explicit Window_Progress(QWidget* mainWindow);
    ~Window_Progress() override;

    QLabel* labelDescription() const;
    QProgressBar* progressBar() const;
    QPushButton* btnCancel() const;

    // Shows the window attached to the main window and returns at once.
    void beginSheet();
    // Takes the window down; the owner then releases it.
    void endSheet();

    // The bar's range and value as doubles; values outside the range are shown at its ends.
    void setMinValue(double value);
    void setMaxValue(double value);
    void setDoubleValue(double value);
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    double doubleValue() const { return value_; }

    // A busy bar, for work whose amount is not known; the value is kept for when it ends.
    void setIndeterminate(bool indeterminate);
    bool isIndeterminate() const { return indeterminate_; }

    // The label's text: what is being done now.
    void setPhase(const QString& text);

    // Shows the Cancel button. From then on the button, Escape and the window manager's close
    // button ask to cancel (once); the window stays up until the owner ends it. Without this
    // the window cannot be dismissed.
    void setCancellable(bool cancellable);
    bool isCancellable() const { return cancellable_; }
    bool cancelWasRequested() const { return cancelRequested_; }

  Q_SIGNALS:
    void cancelRequested();
    // Ctrl+Q while the window holds the keyboard: the main window's menu cannot see it.
    void quitRequested();

  public:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void applyToBar();
    void requestCancel();

    std::unique_ptr<Ui::Window_Progress> ui_;
    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
    bool indeterminate_ = false;
    bool cancellable_ = false;
    bool cancelRequested_ = false;
    bool ending_ = false;
};
