#include "app/AppDelegate.h"
#include "app/FilledInText.h"
#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"

// Before an export touches the working folders: one that went missing since start-up is made
// again; anything else at its path (a file the user put there, or a link, which would have the
// export empty and fill some other folder) is left alone and named in an alert.
bool AppDelegate::workingFoldersUsable(std::initializer_list<QString> folders) {
    for (const QString& folder : folders) {
        const std::string path = folder.toStdString();
        if (!framestore::ensureFolderExists(path) ||
            framestore::workingFolderState(path) != framestore::FolderState::Folder) {
            qWarning("Vantelo: the working folder %s is not a folder", qPrintable(folder));
            showErrorAlert(filledInText(s_IDD_FOLDER_NOT_USABLE, {folder}));
            return false;
        }
    }
    return true;
}
