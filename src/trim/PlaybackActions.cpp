#include <QAction>
#include <QPushButton>
#include <QShortcut>

#include "app/AppDelegate.h"
#include "platform/RepeatingTimer.h"
#include "trim/PlayStateMachine.h"
#include "trim/View_Cut_Preview.h"
#include "trim/View_Cut_Range.h"

// Playback of the selection on the Cut tab. The controller's fields hold the state between
// events; each action runs the state machine from them and carries out its effects.

namespace {

trim::PlayStateMachine machineFrom(const AppDelegate& app) {
    return {trim::playStatusFrom(app.m_PlayStatus), app.uCurrentFrame};
}

void setCutControls(AppDelegate& app, const trim::CutControlStates& states) {
    app.btnCutPlay->setEnabled(states.play);
    app.menuitemActionCutPlay->setEnabled(states.play);
    app.btnCutPause->setEnabled(states.pause);
    app.menuitemActionCutPause->setEnabled(states.pause);
    app.btnCutStop->setEnabled(states.stop);
    app.menuitemActionCutStop->setEnabled(states.stop);
}

void apply(AppDelegate& app, const trim::PlayStateMachine& machine,
           const trim::PlayEffects& effects) {
    app.m_PlayStatus = machine.m_PlayStatus();
    app.uCurrentFrame = machine.uCurrentFrame();
    if (effects.controls) {
        setCutControls(app, *effects.controls);
    }
    switch (effects.timer) {
        case trim::PlayTimerAction::Start:
            app.timerPlayRefresh->invalidate();
            app.timerPlayRefresh->startSeconds(
                static_cast<double>(trim::playTimerIntervalSeconds(app.u_Record_Current_FPS)));
            break;
        case trim::PlayTimerAction::Stop:
            app.timerPlayRefresh->invalidate();
            break;
        case trim::PlayTimerAction::Keep:
            break;
    }
    if (effects.redrawCutPreview) {
        app.viewCutPreview->update();
    }
    if (effects.redrawCutRange) {
        app.viewCutRange->update();
    }
}

}  // namespace

void AppDelegate::setUpPlayback() {
    connect(timerPlayRefresh, &platform::RepeatingTimer::fired, this,
            &AppDelegate::TimerRefreshPlayRoutine);
    // On the Cut page, so it is live only while that tab is shown and never takes Space from
    // the text fields of the other tabs.
    QWidget* cutPage = viewCutPreview->parentWidget();
    shortcutCutPlayPause = new QShortcut(QKeySequence(Qt::Key_Space), cutPage);
    shortcutCutPlayPause->setContext(Qt::WindowShortcut);
    connect(shortcutCutPlayPause, &QShortcut::activated, this, &AppDelegate::OnCutPlayPause);
}

void AppDelegate::OnCutPlay(QObject* /*sender*/) {
    // Play is offered only while a recording is stored.
    if (!frameZeroExists()) {
        return;
    }
    trim::PlayStateMachine machine = machineFrom(*this);
    const trim::PlayEffects effects = machine.OnCutPlay(updateSelectionFrames(), framesInMemory());
    apply(*this, machine, effects);
}

void AppDelegate::OnCutPause(QObject* /*sender*/) {
    trim::PlayStateMachine machine = machineFrom(*this);
    const trim::PlayEffects effects = machine.OnCutPause();
    apply(*this, machine, effects);
}

void AppDelegate::OnCutStop(QObject* /*sender*/) {
    trim::PlayStateMachine machine = machineFrom(*this);
    const trim::PlayEffects effects = machine.OnCutStop();
    apply(*this, machine, effects);
}

void AppDelegate::TimerRefreshPlayRoutine() {
    trim::PlayStateMachine machine = machineFrom(*this);
    const trim::PlayEffects effects =
        machine.TimerRefreshPlayRoutine(updateSelectionFrames(), framesInMemory());
    apply(*this, machine, effects);
}

void AppDelegate::OnCutPlayPause() {
    if (m_PlayStatus == 1) {
        OnCutPause(shortcutCutPlayPause);
    } else if (btnCutPlay->isEnabled()) {
        OnCutPlay(shortcutCutPlayPause);
    }
}
