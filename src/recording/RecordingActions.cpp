#include "app/AppDelegate.h"
#include "recording/View_Record_Preview.h"

// The capture tick, the one-second tick and the Record tab's commands.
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

void AppDelegate::OnRecordRecord(QObject* /*sender*/) {}
void AppDelegate::OnRecordPause(QObject* /*sender*/) {}
void AppDelegate::OnRecordStop(QObject* /*sender*/) {}
void AppDelegate::OnRecordFPS(QObject* /*sender*/) {}
