#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "trim/EditHistory.h"
#include "trim/EditList.h"
#include "trim/PlayStateMachine.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"
#include "trim/TimelineFrame.h"

namespace trim {

// The recording a timeline is made of, read when asked: its length and its measured rate.
struct TimelineRecording {
    std::function<std::uint64_t()> frameCount;
    std::function<std::uint64_t()> fps;
};

// The recording's frames in time: the recorded frames, the edit list (which of them play, in
// which order, for how long), the selection the range control makes of what plays, and
// playback. Selection and playback count play positions, which are the recorded frames' numbers
// while nothing is edited. The Cut preview, the readout, the range control and every export
// take their frames from here. Main thread only.
class Timeline : public QObject {
    Q_OBJECT

  public:
    explicit Timeline(TimelineRecording recording, QObject* parent = nullptr);

    // The recording.
    std::uint64_t recordedFrameCount() const { return recording_.frameCount(); }
    std::uint64_t recordedFps() const { return recording_.fps(); }
    // When recorded frame `frame` was captured, since the recording started: the capture time
    // where one is known, else its place at the measured rate.
    std::chrono::microseconds captureTime(std::uint64_t frame) const;
    void setCaptureTimes(std::vector<std::chrono::microseconds> captureTimes);

    // The edit list, with no frames while the recording plays as it was made.
    const EditList& editList() const { return edits_; }
    // The frames are edited (a crop alone leaves them as recorded).
    bool edited() const { return !edits_.frames.empty(); }
    // Keeps the frames the recording holds; frames that play the recording as it was made are
    // no frame edit, and the crop stays.
    void setEditList(EditList edits);
    // The part of every frame that is kept; none: all of it. The frames stay as they are. An
    // edit Undo takes back under `commandName`.
    void setCrop(std::optional<CropRect> crop, const QString& commandName = {});
    // An edit by the user: the edit list becomes `after` and the selection `selection` (kept
    // when none), as one step that Undo takes back under `commandName`. An edit that changes
    // nothing is no step.
    void edit(EditList after, const QString& commandName,
              std::optional<CutPercents> selection = std::nullopt);
    // The edit list as it is with `frames` as its frames: what a command on the frames gives
    // Timeline::edit, so that the rest of the edits stays.
    EditList withFrames(TimelineFrames frames) const;
    // The editor's operations on what plays now (see EditList.h), as edits.
    void removeFrames(TimelineRange range);
    void setDurations(TimelineRange range, std::chrono::microseconds duration);
    void moveFrames(TimelineRange range, std::uint64_t before);
    // The edits of this recording, taken back and done again with their selections.
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    QString undoName() const { return history_.undoName(); }
    QString redoName() const { return history_.redoName(); }
    void undo();
    void redo();
    // A new or recovered recording is stored: its edit list and capture times are the
    // recovered ones (none for a new recording), the selection takes all of it, and its edits
    // start a history of their own.
    void startRecording(RecoveredTimeline recovered = {});

    // What plays, in order, and how many play positions there are.
    TimelineFrames frames() const;
    std::uint64_t frameCount() const;
    // The frame at play position `position`; none past the end.
    std::optional<TimelineFrame> frameAt(std::uint64_t position) const;
    // The recorded frame at play position `position` (the position itself past the end).
    std::uint64_t recordedFrameAt(std::uint64_t position) const;
    // Where play position `position` starts.
    std::chrono::microseconds startOf(std::uint64_t position) const;

    // The selection: the two percentages of the range control and the play positions they
    // stand for.
    float f_Cut_Percent_Menor() const { return percents_.f_Cut_Percent_Menor; }
    float f_Cut_Percent_Maior() const { return percents_.f_Cut_Percent_Maior; }
    void set_f_Cut_Percent_Menor(float percent);
    void set_f_Cut_Percent_Maior(float percent);
    CutPercents percents() const { return percents_; }
    void setPercents(CutPercents percents);
    // References that stay valid as long as the timeline, for readers that hold one.
    const std::uint64_t& uFirstFrame() const { return selection_.uFirstFrame; }
    const std::uint64_t& uLastFrame() const { return selection_.uLastFrame; }
    SelectionFrames selection() const { return selection_; }
    void setSelection(SelectionFrames selection);
    // Recomputes `uFirstFrame`/`uLastFrame` from the percentages and the play positions.
    SelectionFrames updateSelectionFrames();
    // The selection's frames, in play order with their durations: what every export takes.
    TimelineFrames selectedFrames() const;

    // Playback.
    const PlayStateMachine& playState() const { return playState_; }
    void set_playState(PlayStateMachine playState);
    PlayStatus playStatus() const { return playState_.status(); }
    std::uint64_t m_PlayStatus() const { return playState_.m_PlayStatus(); }
    std::uint64_t uCurrentFrame() const { return playState_.uCurrentFrame(); }
    // The play state machine's events, over `frameCount` playable positions.
    PlayEffects OnCutPlay(std::uint64_t frameCount);
    PlayEffects OnCutPause();
    PlayEffects OnCutStop();
    PlayEffects TimerRefreshPlayRoutine(std::uint64_t frameCount);

  Q_SIGNALS:
    void editListChanged(const trim::EditList& edits);
    void selectionChanged();
    void playStateChanged();
    // What Undo and Redo can do changed.
    void historyChanged();

  private:
    PlayEffects playEvent(PlayEffects effects, PlayStateMachine before);
    void restore(const EditState& state);
    // The edit list now, as the history keeps it.
    std::shared_ptr<const EditList> sharedEditList();

    TimelineRecording recording_;
    std::vector<std::chrono::microseconds> captureTimes_;
    EditList edits_;
    // Shared with the history, so that a step costs no copy of the list it ends with.
    std::shared_ptr<const EditList> sharedEdits_ = std::make_shared<const EditList>();
    EditHistory history_;
    CutPercents percents_;
    SelectionFrames selection_;
    PlayStateMachine playState_;
};

}  // namespace trim
