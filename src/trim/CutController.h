#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "trim/PlayStateMachine.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"
#include "trim/TrimReadout.h"

class QAction;
class QLabel;
class QPushButton;
class QShortcut;
class View_Cut_Preview;
class View_Cut_Range;

namespace platform {
class RepeatingTimer;
}
namespace recording {
class CompressedFrameList;
class RecordingModel;
}  // namespace recording

namespace trim {

// A Cut tab command: its button and its menu twin, enabled together.
struct CutCommand {
    QPushButton* button = nullptr;
    QAction* item = nullptr;
};

// What the cut workflow works on: the application controller's fields it reads and writes, the
// Cut tab's controls and the services it calls.
struct CutContext {
    float& f_Cut_Percent_Menor;
    float& f_Cut_Percent_Maior;
    std::uint64_t& uFirstFrame;
    std::uint64_t& uLastFrame;
    // The recording: its frames, their number and its rate.
    const recording::RecordingModel& recordingModel;
    // Playback: the one record of its status and current frame.
    PlayStateMachine& playState;

    CutCommand play, pause, stop;
    View_Cut_Preview* viewCutPreview = nullptr;
    View_Cut_Range* viewCutRange = nullptr;
    platform::RepeatingTimer* timerPlayRefresh = nullptr;

    // True while a recording is stored (frame 0 of the frame store exists).
    std::function<bool()> frameZeroExists;

    // The selection's frames and times, and the frame playing.
    QLabel* labelTrimReadout = nullptr;
};

// The cut workflow: the selection the range control sets, and playback of it in the cut
// preview. The views read and change the selection through it. Main thread only.
class CutController : public QObject {
    Q_OBJECT

  public:
    explicit CutController(CutContext context, QObject* parent = nullptr);

    void OnCutPlay();
    void OnCutPause();
    void OnCutStop();
    void TimerRefreshPlayRoutine();
    // Space: Pause while playing, else Play when it is offered.
    void OnCutPlayPause();
    // Play offered when a recording is stored; Pause and Stop off.
    void enableForTab();

    // Recomputes `uFirstFrame`/`uLastFrame` from the percentages and `u_Record_Current_Frame`.
    SelectionFrames updateSelectionFrames();
    SelectionFrames selection() const { return {context_.uFirstFrame, context_.uLastFrame}; }
    // Frames readable from `array_Images`; 0 before any recording.
    std::uint64_t framesInMemory() const;
    const recording::CompressedFrameList& frames() const;
    std::uint64_t recordedFrames() const;
    bool frameZeroExists() const { return context_.frameZeroExists(); }

    PlayStatus playStatus() const { return context_.playState.status(); }
    std::uint64_t uCurrentFrame() const { return context_.playState.uCurrentFrame(); }

    CutPercents percents() const;
    // The range control moved a handle: the preview shows the new selection.
    void setPercents(CutPercents percents);
    // A new or recovered recording: both handles at its ends.
    void selectWholeRecording();
    View_Cut_Preview* preview() const { return context_.viewCutPreview; }

  private:
    void apply(const PlayEffects& effects);
    void setCutControls(const CutControlStates& states);
    void showReadout();

    CutContext context_;
    TrimReadout readout_;
    QShortcut* shortcutCutPlayPause_ = nullptr;
};

}  // namespace trim
