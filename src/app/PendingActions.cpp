#include "app/AppDelegate.h"
#include "recording/View_Record_Preview.h"

// Tab commands whose subsystems are still being brought in; each becomes its subsystem's file.
void AppDelegate::TimerRefreshVideoRoutine() {
    viewRecordPreview->update();
}

void AppDelegate::TimerDebug1SecondRoutine() {
    if (m_RecordStatus == 1) {
        i_Actual_FPS_while_Recording += static_cast<std::int64_t>(i_debug_number_of_view_refresh);
        u_number_of_seconds += 1;
        i_debug_number_of_view_refresh = 0;
    }
}

void AppDelegate::OnRecordFullScreen(QObject*) {}
void AppDelegate::OnRecordRegion(QObject*) {}
void AppDelegate::OnRecordRecord(QObject*) {}
void AppDelegate::OnRecordPause(QObject*) {}
void AppDelegate::OnRecordStop(QObject*) {}
void AppDelegate::OnRecordFPS(QObject*) {}
void AppDelegate::OnCutPlay(QObject*) {}
void AppDelegate::OnCutPause(QObject*) {}
void AppDelegate::OnCutStop(QObject*) {}
void AppDelegate::OnGIFExport(QObject*) {}
void AppDelegate::Generate_WebP(QObject*) {}
