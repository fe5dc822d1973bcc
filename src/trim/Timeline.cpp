#include "trim/Timeline.h"

#include <algorithm>

namespace trim {

namespace {

bool samePlayState(const PlayStateMachine& a, const PlayStateMachine& b) {
    return a.status() == b.status() && a.uCurrentFrame() == b.uCurrentFrame();
}

}  // namespace

Timeline::Timeline(TimelineRecording recording, QObject* parent)
    : QObject(parent), recording_(std::move(recording)) {}

std::chrono::microseconds Timeline::captureTime(std::uint64_t frame) const {
    if (frame < captureTimes_.size()) {
        return captureTimes_[frame];
    }
    return recordedFrameStart(frame, recordedFps());
}

void Timeline::setCaptureTimes(std::vector<std::chrono::microseconds> captureTimes) {
    captureTimes_ = std::move(captureTimes);
}

void Timeline::setEditList(EditList edits) {
    const std::uint64_t count = recordedFrameCount();
    edits = editsWithin(std::move(edits), count);
    // Frames as recorded are no frame edit; a crop stays all the same.
    if (edits.frames == recordedFrames(count, recordedFps())) {
        edits.frames.clear();
    }
    if (edits == edits_) {
        return;
    }
    edits_ = std::move(edits);
    Q_EMIT editListChanged(edits_);
}

void Timeline::setCrop(std::optional<CropRect> crop, const QString& commandName) {
    EditList edits = edits_;
    edits.crop = crop;
    edit(std::move(edits), commandName);
}

void Timeline::edit(EditList after, const QString& commandName,
                    std::optional<CutPercents> selection) {
    const EditState before{sharedEditList(), percents_};
    setEditList(std::move(after));
    if (selection) {
        setPercents(*selection);
    }
    if (*before.edits == edits_) {
        return;
    }
    history_.record({before, {sharedEditList(), percents_}, commandName});
    Q_EMIT historyChanged();
}

std::shared_ptr<const EditList> Timeline::sharedEditList() {
    if (*sharedEdits_ != edits_) {
        sharedEdits_ = std::make_shared<const EditList>(edits_);
    }
    return sharedEdits_;
}

void Timeline::restore(const EditState& state) {
    sharedEdits_ = state.edits;
    setEditList(*state.edits);
    setPercents(state.selection);
    Q_EMIT historyChanged();
}

void Timeline::undo() {
    if (const std::optional<EditState> state = history_.undo()) {
        restore(*state);
    }
}

void Timeline::redo() {
    if (const std::optional<EditState> state = history_.redo()) {
        restore(*state);
    }
}

EditList Timeline::withFrames(TimelineFrames frames) const {
    EditList edits = edits_;
    edits.frames = std::move(frames);
    return edits;
}

void Timeline::removeFrames(TimelineRange range) {
    edit(withFrames(trim::removeFrames(frames(), range).frames), {});
}

void Timeline::setDurations(TimelineRange range, std::chrono::microseconds duration) {
    edit(withFrames(trim::setDurations(frames(), range, duration).frames), {});
}

void Timeline::moveFrames(TimelineRange range, std::uint64_t before) {
    edit(withFrames(trim::moveFrames(frames(), range, before).frames), {});
}

void Timeline::startRecording(RecoveredTimeline recovered) {
    setCaptureTimes(std::move(recovered.captureTimes));
    setEditList(std::move(recovered.edits));
    setPercents(CutPercents{});
    history_.clear();
    Q_EMIT historyChanged();
}

TimelineFrames Timeline::frames() const {
    return playedFrames(edits_, recordedFrameCount(), recordedFps());
}

std::uint64_t Timeline::frameCount() const {
    const std::uint64_t count = recordedFrameCount();
    if (edits_.frames.empty()) {
        return count;
    }
    return static_cast<std::uint64_t>(
        std::count_if(edits_.frames.begin(), edits_.frames.end(),
                      [count](const TimelineFrame& frame) { return frame.recorded < count; }));
}

std::optional<TimelineFrame> Timeline::frameAt(std::uint64_t position) const {
    const std::uint64_t count = recordedFrameCount();
    if (edits_.frames.empty()) {
        if (position >= count) {
            return std::nullopt;
        }
        const std::uint64_t fps = recordedFps();
        return TimelineFrame{
            position, recordedFrameStart(position + 1, fps) - recordedFrameStart(position, fps)};
    }
    // Drawn on every play tick: no copy of the list.
    std::uint64_t at = 0;
    for (const TimelineFrame& frame : edits_.frames) {
        if (frame.recorded < count && at++ == position) {
            return frame;
        }
    }
    return std::nullopt;
}

std::uint64_t Timeline::recordedFrameAt(std::uint64_t position) const {
    if (edits_.frames.empty()) {
        return position;
    }
    const std::optional<TimelineFrame> frame = frameAt(position);
    return frame ? frame->recorded : position;
}

std::chrono::microseconds Timeline::startOf(std::uint64_t position) const {
    const TimelineFrames played = frames();
    const auto end = played.begin() +
                     static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(position, played.size()));
    return totalDuration({played.begin(), end});
}

void Timeline::set_f_Cut_Percent_Menor(float percent) {
    setPercents({percent, percents_.f_Cut_Percent_Maior});
}

void Timeline::set_f_Cut_Percent_Maior(float percent) {
    setPercents({percents_.f_Cut_Percent_Menor, percent});
}

void Timeline::setPercents(CutPercents percents) {
    if (percents == percents_) {
        return;
    }
    percents_ = percents;
    Q_EMIT selectionChanged();
}

void Timeline::setSelection(SelectionFrames selection) {
    if (selection == selection_) {
        return;
    }
    selection_ = selection;
    Q_EMIT selectionChanged();
}

SelectionFrames Timeline::updateSelectionFrames() {
    setSelection(selectionFrames(percents_.f_Cut_Percent_Menor, percents_.f_Cut_Percent_Maior,
                                 frameCount()));
    return selection_;
}

TimelineFrames Timeline::selectedFrames() const {
    TimelineFrames played = frames();
    const auto [first, end] = trim::selectedFrames(selection_, played.size());
    played.erase(played.begin() + static_cast<std::ptrdiff_t>(end), played.end());
    played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(first));
    return played;
}

void Timeline::set_playState(PlayStateMachine playState) {
    const PlayStateMachine before = playState_;
    playState_ = playState;
    if (!samePlayState(before, playState_)) {
        Q_EMIT playStateChanged();
    }
}

PlayEffects Timeline::playEvent(PlayEffects effects, PlayStateMachine before) {
    if (!samePlayState(before, playState_)) {
        Q_EMIT playStateChanged();
    }
    return effects;
}

PlayEffects Timeline::OnCutPlay(std::uint64_t frameCount) {
    const PlayStateMachine before = playState_;
    return playEvent(playState_.OnCutPlay(updateSelectionFrames(), frameCount), before);
}

PlayEffects Timeline::OnCutPause() {
    const PlayStateMachine before = playState_;
    return playEvent(playState_.OnCutPause(), before);
}

PlayEffects Timeline::OnCutStop() {
    const PlayStateMachine before = playState_;
    return playEvent(playState_.OnCutStop(), before);
}

PlayEffects Timeline::TimerRefreshPlayRoutine(std::uint64_t frameCount) {
    const PlayStateMachine before = playState_;
    return playEvent(playState_.TimerRefreshPlayRoutine(updateSelectionFrames(), frameCount),
                     before);
}

}  // namespace trim
