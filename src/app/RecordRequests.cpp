#include <QApplication>
#include <QWidget>

#include "app/AppDelegate.h"
#include "app/GatedTabWidget.h"
#include "app/Log.h"
#include "recording/RecordPermission.h"
#include "recording/RecordingController.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureMode.h"
#include "trim/CutController.h"

// Every Record, whichever way it is asked for, goes through here: the one check, then the Record
// tab, where the capture tick runs, then Record itself.

QString AppDelegate::recordRefusal() const {
    const bool regionMode =
        region::isCaptureMode(i_Type_Screen_Capture, region::CaptureMode::Region);
    const recording::RecordConditions conditions{
        .status = recordState.status(),
        .savePassRunning = recordState.savePassRunning(),
        .waitingForHiddenWindow = shareFlow_->waitingForHiddenWindow(),
        .exportRunning = b_Export_In_Progress,
        .sourceAvailable =
            recording_->sourceAllowsRecording() && recording_->captureUnavailableReason.isEmpty(),
        .dialogOpen = QApplication::activeModalWidget() != nullptr || !pFullScreen.isNull(),
        .emptyRegion =
            regionMode && (rect_Screen_Region.width < 1.0 || rect_Screen_Region.height < 1.0),
    };
    const recording::RecordRefusal refusal = recording::recordRefusal(conditions);
    if (refusal == recording::RecordRefusal::None) {
        return {};
    }
    if (refusal == recording::RecordRefusal::SourceUnavailable &&
        !recording_->captureUnavailableReason.isEmpty()) {
        return recording_->captureUnavailableReason;
    }
    return qtTrId(recording::recordRefusalTextKey(refusal));
}

QString AppDelegate::recordFromAnywhere() {
    QString refusal = recordRefusal();
    if (!refusal.isEmpty()) {
        qCInfo(lcApp, "Record refused: %s", qPrintable(refusal));
        return refusal;
    }
    // The tab gate keeps the Cut tab while the selection plays: playback ends first.
    if (playState.status() != trim::PlayStatus::Stopped) {
        cut_->OnCutStop();
    }
    selectTab(MainTab::Record);
    shareFlow_->record();
    return {};
}
