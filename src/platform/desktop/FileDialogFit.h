#pragma once

#include <QFileIconProvider>

class QFileDialog;

namespace platform {

// Names folders in the app's language: the Qt translations of some languages lack the file
// dialog's "Folder" type, which then stays English in the list.
class FolderTypeNames : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override;
};

// Widens the columns of Qt's own file dialog (not a desktop's native one) to the language's
// headers and dates: Qt sizes them by English samples, which clips longer words and dates.
// Call once the dialog is set up, before it is shown.
void fitFileDialogColumns(QFileDialog& dialog);

}  // namespace platform
