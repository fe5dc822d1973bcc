#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "trim/PlayStatus.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"

namespace trim {

// The selection as the user counts it: frames numbered from 1, the last one included, and the
// times at which the first and last start.
struct ReadoutFigures {
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = 0;
    std::uint64_t frames = 0;
    std::uint64_t firstHundredths = 0;
    std::uint64_t lastHundredths = 0;
    std::uint64_t lengthHundredths = 0;
    friend bool operator==(const ReadoutFigures&, const ReadoutFigures&) = default;
};

// The figures of `selection` in a recording of `frameCount` frames at `fps`; none when the
// selection holds no frame of it.
std::optional<ReadoutFigures> readoutFigures(SelectionFrames selection, std::uint64_t frameCount,
                                             std::uint64_t fps);

// What the Cut tab says about the selection and playback; it also remembers the length of the
// recording it last showed, so that a selection kept over a recording of another length is
// pointed out until a handle moves.
class TrimReadout {
  public:
    // A recording of `frameCount` frames is shown on the tab.
    void recordingShown(std::uint64_t frameCount, CutPercents percents);
    // A handle moved: the selection is the user's own again.
    void selectionMoved() { keptFromFrames_.reset(); }
    // The frame count of the recording the kept selection was made on, while it is pointed out.
    std::optional<std::uint64_t> keptFromFrames() const { return keptFromFrames_; }

    struct State {
        SelectionFrames selection;
        std::uint64_t frameCount = 0;
        std::uint64_t fps = 0;
        PlayStatus status = PlayStatus::Stopped;
        std::uint64_t currentFrame = 0;
    };
    // One line about the selection, a second one during playback or while a kept selection is
    // pointed out.
    QString text(const State& state) const;

  private:
    std::uint64_t lastFrameCount_ = 0;
    std::optional<std::uint64_t> keptFromFrames_;
};

}  // namespace trim
