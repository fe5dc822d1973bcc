#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "trim/CutHandle.h"
#include "trim/FilmstripSelection.h"
#include "trim/PlayStateMachine.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"
#include "trim/Timeline.h"
#include "trim/TrimReadout.h"

class Filmstrip;
class QAction;
class QBoxLayout;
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
}

namespace trim {

// A Cut tab command: its button and its menu twin, enabled together.
struct CutCommand {
    QPushButton* button = nullptr;
    QAction* item = nullptr;
};

// The Cut tab's controls.
struct CutControls {
    CutCommand play, pause, stop;
    View_Cut_Preview* viewCutPreview = nullptr;
    View_Cut_Range* viewCutRange = nullptr;
    platform::RepeatingTimer* timerPlayRefresh = nullptr;
    // The selection's frames and times, and the frame playing.
    QLabel* labelTrimReadout = nullptr;
};

// The cut workflow: the timeline's selection as the range control sets it, and playback of it
// in the cut preview, of the frames in `array_Images`. The views read and change the selection
// through it. `frameZeroExists` is true while a recording is stored. Main thread only.
class CutController : public QObject {
    Q_OBJECT

  public:
    CutController(Timeline& timeline, const recording::CompressedFrameList& array_Images,
                  CutControls controls, std::function<bool()> frameZeroExists,
                  QObject* parent = nullptr);

    void OnCutPlay();
    void OnCutPause();
    void OnCutStop();
    void TimerRefreshPlayRoutine();
    // Space: Pause while playing, else Play when it is offered.
    void OnCutPlayPause();
    // Play offered when a recording is stored; Pause and Stop off.
    void enableForTab();

    // Recomputes `uFirstFrame`/`uLastFrame` from the percentages and the timeline's frames.
    SelectionFrames updateSelectionFrames() { return timeline_.updateSelectionFrames(); }
    SelectionFrames selection() const { return timeline_.selection(); }
    // Play positions whose frames `array_Images` holds; 0 before any recording.
    std::uint64_t framesInMemory() const;
    const recording::CompressedFrameList& frames() const { return array_Images_; }
    // The play positions the percentages divide.
    std::uint64_t timelineFrames() const { return timeline_.frameCount(); }
    // The recorded frame that play position `position` shows.
    std::uint64_t recordedFrameAt(std::uint64_t position) const {
        return timeline_.recordedFrameAt(position);
    }
    bool frameZeroExists() const { return frameZeroExists_(); }
    Timeline& timeline() const { return timeline_; }

    PlayStatus playStatus() const { return timeline_.playStatus(); }
    std::uint64_t uCurrentFrame() const { return timeline_.uCurrentFrame(); }

    CutPercents percents() const { return timeline_.percents(); }
    // The range control moved a handle: the preview shows the new selection.
    void setPercents(CutPercents percents);
    // A new or recovered recording: both handles at its ends.
    void selectWholeRecording();
    View_Cut_Preview* preview() const { return controls_.viewCutPreview; }

    // The handle whose frame the preview shows while stopped: the one last moved.
    CutHandle previewHandle() const { return previewHandle_; }
    void setPreviewHandle(CutHandle handle);

    // Puts the filmstrip under the range control in `layout`; `frameFile` gives, for the
    // recording stored now, the path of a recorded frame's file.
    void addFilmstrip(QBoxLayout* layout,
                      std::function<std::function<std::string(std::uint64_t)>()> frameFile);
    Filmstrip* filmstrip() const { return filmstrip_; }
    // A click on the filmstrip: the handles take its selection (ignored during playback).
    void selectFromFilmstrip(const FilmstripPick& pick);

  private:
    void apply(const PlayEffects& effects);
    void setCutControls(const CutControlStates& states);
    void showReadout();
    void showEdits();
    // Until the next play tick: the current frame's duration, or 1 / the recording's rate.
    double playIntervalSeconds() const;

    Timeline& timeline_;
    const recording::CompressedFrameList& array_Images_;
    CutControls controls_;
    std::function<bool()> frameZeroExists_;
    TrimReadout readout_;
    QShortcut* shortcutCutPlayPause_ = nullptr;
    CutHandle previewHandle_ = CutHandle::Menor;
    Filmstrip* filmstrip_ = nullptr;
};

}  // namespace trim
