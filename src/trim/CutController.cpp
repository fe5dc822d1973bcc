#include "trim/CutController.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <chrono>
#include <optional>

#include "platform/qt/RepeatingTimer.h"
#include "recording/CompressedFrameList.h"
#include "trim/ui/Filmstrip.h"
#include "trim/ui/FilmstripFrames.h"
#include "trim/ui/FilmstripView.h"
#include "trim/ui/View_Cut_Preview.h"
#include "trim/ui/View_Cut_Range.h"

namespace trim {

CutController::CutController(Timeline& timeline, const recording::CompressedFrameList& array_Images,
                             CutControls controls, std::function<bool()> frameZeroExists,
                             QObject* parent)
    : QObject(parent),
      timeline_(timeline),
      array_Images_(array_Images),
      controls_(controls),
      frameZeroExists_(std::move(frameZeroExists)) {
    connect(controls_.timerPlayRefresh, &platform::RepeatingTimer::fired, this,
            &CutController::TimerRefreshPlayRoutine);
    // On the Cut page, so it is live only while that tab is shown and never takes Space from
    // the text fields of the other tabs.
    QWidget* cutPage = controls_.viewCutPreview->parentWidget();
    shortcutCutPlayPause_ = new QShortcut(QKeySequence(Qt::Key_Space), cutPage);
    shortcutCutPlayPause_->setContext(Qt::WindowShortcut);
    connect(shortcutCutPlayPause_, &QShortcut::activated, this, &CutController::OnCutPlayPause);
    // Comma and period step the focused handle one frame, wherever the focus is on the tab.
    const struct {
        Qt::Key key;
        std::int64_t frames;
    } steps[] = {{Qt::Key_Comma, -1}, {Qt::Key_Period, 1}};
    for (const auto& step : steps) {
        auto* shortcut = new QShortcut(QKeySequence(step.key), cutPage);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, frames = step.frames] {
            controls_.viewCutRange->moveFocusedHandle(frames);
        });
    }
    controls_.viewCutPreview->setController(this);
    if (QLabel* readout = controls_.labelTrimReadout) {
        // Room for the playback line, so the preview keeps its size when playback starts.
        readout->setMinimumHeight(2 * readout->fontMetrics().lineSpacing());
    }
    controls_.viewCutRange->setController(this);
    // An edit or its undo: what plays and the handles changed.
    connect(&timeline_, &Timeline::editListChanged, this, &CutController::showEdits);
    connect(&timeline_, &Timeline::historyChanged, this, &CutController::showEdits);
}

void CutController::showEdits() {
    controls_.viewCutPreview->update();
    controls_.viewCutRange->update();
    showReadout();
}

void CutController::setCutControls(const CutControlStates& states) {
    const struct {
        const CutCommand& command;
        bool enabled;
    } rows[] = {{controls_.play, states.play},
                {controls_.pause, states.pause},
                {controls_.stop, states.stop}};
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
    if (!controls_.labelTrimReadout) {
        return;
    }
    if (!frameZeroExists() || timelineFrames() == 0) {
        controls_.labelTrimReadout->clear();
        return;
    }
    controls_.labelTrimReadout->setText(readout_.text({
        .selection = updateSelectionFrames(),
        .frameCount = timelineFrames(),
        .fps = timeline_.recordedFps(),
        .status = playStatus(),
        .currentFrame = uCurrentFrame(),
        .played = timeline_.edited() ? timeline_.frames() : TimelineFrames{},
    }));
}

void CutController::apply(const PlayEffects& effects) {
    if (effects.controls) {
        setCutControls(*effects.controls);
    }
    switch (effects.timer) {
        case PlayTimerAction::Start:
            controls_.timerPlayRefresh->invalidate();
            controls_.timerPlayRefresh->startSeconds(playIntervalSeconds());
            break;
        case PlayTimerAction::Stop:
            controls_.timerPlayRefresh->invalidate();
            break;
        case PlayTimerAction::Keep:
            break;
    }
    if (effects.redrawCutPreview) {
        controls_.viewCutPreview->update();
    }
    if (effects.redrawCutRange) {
        controls_.viewCutRange->update();
    }
    showReadout();
}

void CutController::OnCutPlay() {
    // Play is offered only while a recording is stored.
    if (!frameZeroExists()) {
        return;
    }
    apply(timeline_.OnCutPlay(framesInMemory()));
}

void CutController::OnCutPause() {
    apply(timeline_.OnCutPause());
}

void CutController::OnCutStop() {
    apply(timeline_.OnCutStop());
}

void CutController::TimerRefreshPlayRoutine() {
    apply(timeline_.TimerRefreshPlayRoutine(framesInMemory()));
    // Edited frames each last their own time: the next tick comes when this frame is over,
    // counted from when this tick was due so that the late ticks do not add up.
    if (timeline_.edited() && playStatus() == PlayStatus::Playing) {
        controls_.timerPlayRefresh->setIntervalFromLastDeadline(
            std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::duration<double>(playIntervalSeconds())));
    }
}

double CutController::playIntervalSeconds() const {
    if (timeline_.edited()) {
        if (const std::optional<TimelineFrame> frame = timeline_.frameAt(uCurrentFrame())) {
            return std::chrono::duration<double>(frame->duration).count();
        }
    }
    return static_cast<double>(playTimerIntervalSeconds(timeline_.recordedFps()));
}

void CutController::OnCutPlayPause() {
    if (playStatus() == PlayStatus::Playing) {
        OnCutPause();
    } else if (controls_.play.button->isEnabled()) {
        OnCutPlay();
    }
}

std::uint64_t CutController::framesInMemory() const {
    const std::uint64_t held = array_Images_.size();
    if (!timeline_.edited()) {
        return held;
    }
    // The positions up to the first whose frame the list does not hold.
    const std::uint64_t recorded = timeline_.recordedFrameCount();
    std::uint64_t positions = 0;
    for (const TimelineFrame& frame : timeline_.editList().frames) {
        if (frame.recorded >= recorded) {
            continue;  // not a play position
        }
        if (frame.recorded >= held) {
            break;
        }
        ++positions;
    }
    return positions;
}

void CutController::setPercents(CutPercents percents) {
    timeline_.setPercents(percents);
    showReadout();
}

void CutController::selectWholeRecording() {
    previewHandle_ = CutHandle::Menor;
    setPercents(CutPercents{});
    controls_.viewCutPreview->update();
    controls_.viewCutRange->update();
    if (filmstrip_) {
        filmstrip_->view()->recordingChanged();
    }
}

void CutController::setPreviewHandle(CutHandle handle) {
    if (handle == previewHandle_) {
        return;
    }
    previewHandle_ = handle;
    controls_.viewCutPreview->update();
}

void CutController::addFilmstrip(
    QBoxLayout* layout, std::function<std::function<std::string(std::uint64_t)>()> frameFile) {
    auto makeReader = [this, frameFile = std::move(frameFile)] {
        return filmstripFrameReader(array_Images_, frameFile ? frameFile() : FrameFilePath{});
    };
    filmstrip_ = new Filmstrip(timeline_, std::move(makeReader),
                               [this](const FilmstripPick& pick) { selectFromFilmstrip(pick); });
    layout->insertWidget(layout->indexOf(controls_.viewCutRange) + 1, filmstrip_);
}

void CutController::selectFromFilmstrip(const FilmstripPick& pick) {
    if (playStatus() != PlayStatus::Stopped) {
        return;
    }
    previewHandle_ = pick.shown;
    controls_.viewCutRange->setFocusedHandle(pick.shown);
    setPercents(percentsForSelection(pick.selection, timelineFrames()));
    controls_.viewCutPreview->update();
    controls_.viewCutRange->update();
}

}  // namespace trim
