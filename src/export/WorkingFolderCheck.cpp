#include <filesystem>

#include "app/AppDelegate.h"
#include "app/FilledInText.h"
#include "framestore/FolderCreation.h"

// Before an export touches the working folders: one that went missing since start-up is made
// again; anything else at its path (a file the user put there) is left alone and named in an
// alert, because emptying or writing into it would fail in confusing ways further on.
bool AppDelegate::workingFoldersUsable(std::initializer_list<QString> folders) {
    for (const QString& folder : folders) {
        const std::string path = folder.toStdString();
        std::error_code error;
        if (!framestore::ensureFolderExists(path) || !std::filesystem::is_directory(path, error)) {
            qWarning("Vantelo: the working folder %s is not a folder", qPrintable(folder));
            showErrorAlert(filledInText(s_IDD_FOLDER_NOT_USABLE, {folder}));
            return false;
        }
    }
    return true;
}
