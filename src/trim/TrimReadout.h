#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "trim/PlayStatus.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"
#include "trim/TimelineFrame.h"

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

// The same for an edited recording, `played` its frames as they play: the times are where the
// frames start by their durations.
std::optional<ReadoutFigures> readoutFigures(SelectionFrames selection,
                                             const TimelineFrames& played);

// What the Cut tab says about the selection and playback.
class TrimReadout {
  public:
    struct State {
        SelectionFrames selection;
        std::uint64_t frameCount = 0;
        std::uint64_t fps = 0;
        PlayStatus status = PlayStatus::Stopped;
        std::uint64_t currentFrame = 0;
        // An edited recording's frames as they play (times from their durations); empty when
        // the recording plays as made (times from the rate).
        TimelineFrames played;
    };
    // One line about the selection, a second one during playback.
    QString text(const State& state) const;
};

}  // namespace trim
