#include "trim/ui/EditValueDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

namespace trim {

EditValueDialog::EditValueDialog(const Field& field, QWidget* parent) : QDialog(parent) {
    setWindowTitle(field.title);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(field.prompt, this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    spin_ = new QDoubleSpinBox(this);
    spin_->setRange(field.minimum, field.maximum);
    spin_->setSingleStep(field.step);
    spin_->setDecimals(field.decimals);
    spin_->setSuffix(field.suffix);
    spin_->setValue(field.value);
    spin_->setAccessibleName(field.prompt);
    prompt->setBuddy(spin_);
    layout->addWidget(spin_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    spin_->selectAll();
    spin_->setFocus();
}

double EditValueDialog::value() const {
    return spin_->value();
}

void EditValueDialog::setValue(double value) {
    spin_->setValue(value);
}

EditValueDialog* EditValueDialog::ask(QWidget* parent, const Field& field,
                                      std::function<void(double)> onAccepted) {
    auto* dialog = new EditValueDialog(field, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, dialog,
            [dialog, onAccepted = std::move(onAccepted)] { onAccepted(dialog->value()); });
    dialog->open();
    return dialog;
}

}  // namespace trim
