#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;

namespace Ui {
class Window_Progress;
}

// The small window-modal progress window over the main window: a fixed label and a determinate
// bar, no buttons, no cancel. A fresh one is made for every use.
class Window_Progress : public QDialog {
    Q_OBJECT

  public:
    explicit Window_Progress(QWidget* mainWindow);
    ~Window_Progress() override;

    QLabel* labelDescription() const;
    QProgressBar* progressBar() const;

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

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void applyToBar();

    std::unique_ptr<Ui::Window_Progress> ui_;
    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
    bool ending_ = false;
};
