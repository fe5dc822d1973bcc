#include <QApplication>
#include <QWidget>

#include "app/AppDelegate.h"
#include "app/Log.h"
#include "app/ui/GatedTabWidget.h"
#include "recording/RecordPermission.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureChoice.h"
#include "region/CaptureMode.h"
#include "region/CaptureModeController.h"
#include "trim/CutController.h"

// Every Record, whichever way it is asked for, goes through here: the one check, then the Record
// tab, where the capture tick runs, then Record itself.

QString AppDelegate::recordRefusal() const {
    const bool regionMode =
        region::isCaptureMode(captureChoice_->i_Type_Screen_Capture(), region::CaptureMode::Region);
    const platform::RectF& region = captureChoice_->rect_Screen_Region();
    const recording::RecordStateMachine& recordState = recordingModel_->recordState();
    const recording::RecordConditions conditions{
        .status = recordState.status(),
        .savePassRunning = recordState.savePassRunning(),
        .waitingForHiddenWindow = shareFlow_->waitingForHiddenWindow(),
        .exportRunning = b_Export_In_Progress(),
        .sourceAvailable =
            recording_->sourceAllowsRecording() && recording_->captureUnavailableReason.isEmpty(),
        .dialogOpen =
            QApplication::activeModalWidget() != nullptr || !captureMode_->pFullScreen.isNull(),
        .emptyRegion = regionMode && (region.width < 1.0 || region.height < 1.0),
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
    if (timeline_->playStatus() != trim::PlayStatus::Stopped) {
        cut_->OnCutStop();
    }
    selectTab(MainTab::Record);
    shareFlow_->record();
    return {};
}
