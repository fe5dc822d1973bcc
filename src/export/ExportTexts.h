#pragma once

#include <QString>

namespace exporting {

// The interface texts the exports show, looked up for the current language.
struct ExportTexts {
    QString s_IDD_LOW_FRAME_NUMBER;
    QString s_IDD_INVALID_DIMENSION;
    QString s_IDD_INVALID_LOOP_COUNT;
    QString s_IDD_GIF_SAVED_OK;
    QString s_IDD_TOOL_MISSING;
    QString s_IDD_TOOL_FAILED;
    QString s_IDD_NO_OUTPUT;
    QString s_IDD_MOVE_FAILED;
    QString s_IDD_FOLDER_NOT_USABLE;
    QString s_IDD_PROGRESS_GIF_FRAMES;
    QString s_IDD_GIF_FRAME_UNREADABLE;
    QString s_IDD_GIF_WRITE_FAILED;
};

// The working folders and the encoders' paths, as they are when an export starts.
struct WorkingPaths {
    QString s_Output_Folder;
    QString s_Export_Folder;
    QString s_Pallete_Folder;
    QString sffmpegPath;
    QString simg2webpPath;
};

}  // namespace exporting
