#include "platform/desktop/Dialogs.h"
#include "platform/desktop/FileDialogFit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

// Without a window manager nobody hands the keyboard back to the window under a closed dialog.
void returnKeyboardTo(QWidget* parent) {
    if (parent) {
        parent->window()->activateWindow();
    }
}

// The alert box both kinds of alert share; an error's title is in the interface's language.
void setUpAlert(QMessageBox& box, const QString& message, const QString& informativeText) {
    box.setWindowTitle(QStringLiteral("Vantelo"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(message == qtTrId("IDD_ERROR") ? QMessageBox::Warning : QMessageBox::Information);
    box.setText(message);
    box.setInformativeText(informativeText);
    // Without this the box wraps even a short sentence into a narrow column.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(340, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

void QtDialogs::alert(QWidget* parent, const QString& message, const QString& informativeText,
                      const QString& button) {
    QMessageBox box(parent);
    auto* close = box.addButton(button, QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    setUpAlert(box, message, informativeText);
    box.exec();
    returnKeyboardTo(parent);
}

bool QtDialogs::ask(QWidget* parent, const QString& message, const QString& informativeText,
                    const QString& accept, const QString& reject) {
    QMessageBox box(parent);
    auto* yes = box.addButton(accept, QMessageBox::AcceptRole);
    auto* no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    setUpAlert(box, message, informativeText);
    box.exec();
    returnKeyboardTo(parent);
    return box.clickedButton() == yes;
}

int QtDialogs::choose(QWidget* parent, const QString& message, const QString& informativeText,
                      const QStringList& buttons) {
    QMessageBox box(parent);
    QList<QPushButton*> added;
    for (const QString& text : buttons) {
        added.push_back(box.addButton(text, added.size() + 1 == buttons.size()
                                                ? QMessageBox::RejectRole
                                                : QMessageBox::AcceptRole));
    }
    if (!added.isEmpty()) {
        box.setDefaultButton(added.front());
        box.setEscapeButton(added.back());
    }
    setUpAlert(box, message, informativeText);
    box.exec();
    returnKeyboardTo(parent);
    const auto pressed = added.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return pressed >= 0 ? static_cast<int>(pressed) : static_cast<int>(added.size()) - 1;
}

std::optional<double> QtDialogs::askNumber(QWidget* parent, const QString& title,
                                           const QString& label, double value, double least,
                                           double most, int decimals) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setLabelText(label);
    dialog.setDoubleRange(least, most);
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleValue(value);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    returnKeyboardTo(parent);
    if (!accepted) {
        return std::nullopt;
    }
    return dialog.doubleValue();
}

std::optional<QString> QtDialogs::savePanel(QWidget* parent, const SavePanelRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The folder saved in last, also from an earlier run.
    QSettings settings;
    QString folder =
        lastFolder_.isEmpty() ? settings.value(kLastSaveFolderKey).toString() : lastFolder_;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    dialog.setDirectory(folder);
    if (!request.nameFilter.isEmpty()) {
        dialog.setNameFilter(request.nameFilter);
    }
    dialog.setDefaultSuffix(request.extension);
    dialog.selectFile(request.suggestedName);
    if (!request.canCreateDirectories) {
        dialog.setOption(QFileDialog::ReadOnly, true);
    }
    fitFileDialogColumns(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    returnKeyboardTo(parent);
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    settings.setValue(kLastSaveFolderKey, lastFolder_);
    return chosen;
}

bool QtDialogs::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
