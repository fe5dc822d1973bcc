#pragma once

class QFileDialog;

namespace platform {

// Widens the columns of Qt's own file dialog (not a desktop's native one) to the language's
// headers and dates: Qt sizes them by English samples, which clips longer words and dates.
// Call once the dialog is set up, before it is shown.
void fitFileDialogColumns(QFileDialog& dialog);

}  // namespace platform
