#include "trim/CutController.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "platform/RepeatingTimer.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingModel.h"
#include "trim/View_Cut_Preview.h"
#include "trim/View_Cut_Range.h"

namespace trim {

CutController::CutController(CutContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
    connect(context_.timerPlayRefresh, &platform::RepeatingTimer::fired, this,
            &CutController::TimerRefreshPlayRoutine);
    // On the Cut page, so it is live only while that tab is shown and never takes Space from
    // the text fields of the other tabs.
    QWidget* cutPage = context_.viewCutPreview->parentWidget();
    shortcutCutPlayPause_ = new QShortcut(QKeySequence(Qt::Key_Space), cutPage);
    shortcutCutPlayPause_->setContext(Qt::WindowShortcut);
    connect(shortcutCutPlayPause_, &QShortcut::activated, this, &CutController::OnCutPlayPause);
    context_.viewCutPreview->setController(this);
    if (QLabel* readout = context_.labelTrimReadout) {
        // Room for the playback line, so the preview keeps its size when playback starts.
        readout->setMinimumHeight(2 * readout->fontMetrics().lineSpacing());
    }
    context_.viewCutRange->setController(this);
}

void CutController::setCutControls(const CutControlStates& states) {
    const struct {
        const CutCommand& command;
        bool enabled;
    } rows[] = {
        {context_.play, states.play}, {context_.pause, states.pause}, {context_.stop, states.stop}};
    for (const auto& row : rows) {
        row.command.button->setEnabled(row.enabled);
        row.command.item->setEnabled(row.enabled);
    }
}

void CutController::enableForTab() {
    setCutControls({.play = frameZeroExists(), .pause = false, .stop = false});
    showReadout();
}

void CutController::showReadout() {
    if (!context_.labelTrimReadout) {
        return;
    }
    if (!frameZeroExists() || recordedFrames() == 0) {
        context_.labelTrimReadout->clear();
        return;
    }
    context_.labelTrimReadout->setText(readout_.text({
        .selection = updateSelectionFrames(),
        .frameCount = recordedFrames(),
        .fps = context_.recordingModel.u_Record_Current_FPS(),
        .status = playStatus(),
        .currentFrame = uCurrentFrame(),
    }));
}

void CutController::apply(const PlayEffects& effects) {
    if (effects.controls) {
        setCutControls(*effects.controls);
    }
    switch (effects.timer) {
        case PlayTimerAction::Start:
            context_.timerPlayRefresh->invalidate();
            context_.timerPlayRefresh->startSeconds(static_cast<double>(
                playTimerIntervalSeconds(context_.recordingModel.u_Record_Current_FPS())));
            break;
        case PlayTimerAction::Stop:
            context_.timerPlayRefresh->invalidate();
            break;
        case PlayTimerAction::Keep:
            break;
    }
    if (effects.redrawCutPreview) {
        context_.viewCutPreview->update();
    }
    if (effects.redrawCutRange) {
        context_.viewCutRange->update();
    }
    showReadout();
}

void CutController::OnCutPlay() {
    // Play is offered only while a recording is stored.
    if (!frameZeroExists()) {
        return;
    }
    apply(context_.playState.OnCutPlay(updateSelectionFrames(), framesInMemory()));
}

void CutController::OnCutPause() {
    apply(context_.playState.OnCutPause());
}

void CutController::OnCutStop() {
    apply(context_.playState.OnCutStop());
}

void CutController::TimerRefreshPlayRoutine() {
    apply(context_.playState.TimerRefreshPlayRoutine(updateSelectionFrames(), framesInMemory()));
}

void CutController::OnCutPlayPause() {
    if (playStatus() == PlayStatus::Playing) {
        OnCutPause();
    } else if (context_.play.button->isEnabled()) {
        OnCutPlay();
    }
}

SelectionFrames CutController::updateSelectionFrames() {
    const SelectionFrames selection =
        selectionFrames(context_.f_Cut_Percent_Menor, context_.f_Cut_Percent_Maior,
                        context_.recordingModel.u_Record_Current_Frame());
    context_.uFirstFrame = selection.uFirstFrame;
    context_.uLastFrame = selection.uLastFrame;
    return selection;
}

const recording::CompressedFrameList& CutController::frames() const {
    return context_.recordingModel.array_Images();
}

std::uint64_t CutController::recordedFrames() const {
    return context_.recordingModel.u_Record_Current_Frame();
}

std::uint64_t CutController::framesInMemory() const {
    return context_.recordingModel.array_Images().size();
}

CutPercents CutController::percents() const {
    return {context_.f_Cut_Percent_Menor, context_.f_Cut_Percent_Maior};
}

void CutController::setPercents(CutPercents percents) {
    context_.f_Cut_Percent_Menor = percents.f_Cut_Percent_Menor;
    context_.f_Cut_Percent_Maior = percents.f_Cut_Percent_Maior;
    showReadout();
}

void CutController::selectWholeRecording() {
    setPercents(CutPercents{});
    context_.viewCutPreview->update();
    context_.viewCutRange->update();
}

}  // namespace trim
