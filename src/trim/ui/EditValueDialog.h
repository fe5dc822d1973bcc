#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QDoubleSpinBox;

namespace trim {

// The figure a command asks for (a speed, a duration, a threshold): one line of text and a
// number within bounds, OK and Cancel. Opened window-modal; `onAccepted` gets the figure.
class EditValueDialog : public QDialog {
    Q_OBJECT

  public:
    struct Field {
        QString title;
        QString prompt;
        double minimum = 0;
        double maximum = 1;
        double step = 1;
        int decimals = 0;
        double value = 0;
        QString suffix;
    };

    EditValueDialog(const Field& field, QWidget* parent);
    double value() const;
    void setValue(double value);

    // Opens a dialog for `field` over `parent` that deletes itself when closed.
    static EditValueDialog* ask(QWidget* parent, const Field& field,
                                std::function<void(double)> onAccepted);

  private:
    QDoubleSpinBox* spin_ = nullptr;
};

}  // namespace trim
