#include "app/AppDelegate.h"
#include "export/ExportController.h"
#include "export/ProcessToolRunner.h"
#include "recording/RecordingController.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureModeController.h"
#include "trim/CutController.h"

// The tab actions and timer routines under their own names; each workflow's part carries them out.

void AppDelegate::OnRecordFullScreen(QObject* /*sender*/) {
    captureMode_->OnRecordFullScreen();
}

void AppDelegate::OnRecordRegion(QObject* /*sender*/) {
    captureMode_->OnRecordRegion();
}

void AppDelegate::OnRecordRecord(QObject* /*sender*/) {
    if (const QString refusal = recordFromAnywhere(); !refusal.isEmpty()) {
        showErrorAlert(refusal);
    }
}

void AppDelegate::OnRecordPause(QObject* /*sender*/) {
    shareFlow_->pause();
}

void AppDelegate::OnRecordStop(QObject* /*sender*/) {
    shareFlow_->stop();
}

void AppDelegate::OnRecordFPS(QObject* /*sender*/) {
    recording_->OnRecordFPS();
}

void AppDelegate::TimerRefreshVideoRoutine() {
    recording_->TimerRefreshVideoRoutine();
}

void AppDelegate::TimerDebug1SecondRoutine() {
    recording_->TimerDebug1SecondRoutine();
}

void AppDelegate::OnCutPlay(QObject* /*sender*/) {
    cut_->OnCutPlay();
}

void AppDelegate::OnCutPause(QObject* /*sender*/) {
    cut_->OnCutPause();
}

void AppDelegate::OnCutStop(QObject* /*sender*/) {
    cut_->OnCutStop();
}

void AppDelegate::TimerRefreshPlayRoutine() {
    cut_->TimerRefreshPlayRoutine();
}

void AppDelegate::OnGIFExport(QObject* /*sender*/) {
    exporter_->OnGIFExport();
}

void AppDelegate::Generate_WebP(QObject* /*sender*/) {
    exporter_->Generate_WebP();
}

void AppDelegate::OnGIFOriginalResolution(QObject* /*sender*/) {
    exporter_->OnGIFOriginalResolution();
}

void AppDelegate::OnGIFCustomResolution(QObject* /*sender*/) {
    exporter_->OnGIFCustomResolution();
}

void AppDelegate::OnGIFOriginalFPS(QObject* /*sender*/) {
    exporter_->OnGIFOriginalFPS();
}

void AppDelegate::OnGIFCustomFPS(QObject* /*sender*/) {
    exporter_->OnGIFCustomFPS();
}

void AppDelegate::OnGIFChangeWidth(QObject* /*sender*/) {
    exporter_->OnGIFChangeWidth();
}

void AppDelegate::OnGIFChangeHeigth(QObject* /*sender*/) {
    exporter_->OnGIFChangeHeigth();
}

void AppDelegate::OnGIFChangeKeepAspectRatio(QObject* /*sender*/) {
    exporter_->OnGIFChangeKeepAspectRatio();
}

exporting::ToolRunner& AppDelegate::toolRunner() {
    if (environment_.toolRunner) {
        return *environment_.toolRunner;
    }
    if (!ownedToolRunner_) {
        ownedToolRunner_ = std::make_unique<exporting::ProcessToolRunner>();
    }
    return *ownedToolRunner_;
}
