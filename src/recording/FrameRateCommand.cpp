#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "recording/Window_FPS.h"

// The frame-rate command: the dialog, then the refresh timer at the chosen rate.
void AppDelegate::OnRecordFPS(QObject* /*sender*/) {
    if (m_RecordStatus != 0 || recordState.savePassRunning()) {
        return;
    }
    Window_FPS dialog(*this, window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    if (dialog.bOK) {
        startRefreshTimer();
    }
    dialog.close();
}
