#pragma once

#include <cstdint>
#include <optional>

#include "trim/CutHandle.h"
#include "trim/PlayStatus.h"

namespace trim {

// The selection as frame numbers: `uLastFrame` is one past the last selected frame.
struct SelectionFrames {
    std::uint64_t uFirstFrame = 0;
    std::uint64_t uLastFrame = 0;
    friend bool operator==(const SelectionFrames&, const SelectionFrames&) = default;
};

// ceil(percent × n / 100) with n, the product, the quotient and the ceiling in single precision,
// as the frame store numbers it; 0 for a negative or undefined result.
std::uint64_t framesAtPercent(float percent, std::uint64_t frameCount);

// `uFirstFrame`/`uLastFrame` from the two percentages and `u_Record_Current_Frame`. The values are
// the stored ones, also when the selection holds no frame or starts past the list.
SelectionFrames selectionFrames(float f_Cut_Percent_Menor, float f_Cut_Percent_Maior,
                                std::uint64_t u_Record_Current_Frame);

// The frames the selection holds in a recording of `frameCount` frames: `uFirstFrame` up to
// `uLastFrame` - 1, cut to the recording. The readout counts these and every export writes
// these; first == last when it holds none.
SelectionFrames selectedFrames(SelectionFrames selection, std::uint64_t frameCount);

// The frames a selection can actually show: clamped into the list and at least one frame long, so
// that an empty selection or one past the end shows the nearest existing frame. None without
// frames.
std::optional<SelectionFrames> playableSelection(SelectionFrames selection,
                                                 std::uint64_t frameCount);

// The index of the frame the cut preview draws: while stopped the frame at the handle `shown`
// (the one being moved: the first frame for the lower, the last selected frame for the upper),
// the current one while playing or paused, always inside the list; none when the list is empty.
std::optional<std::uint64_t> cutPreviewFrameIndex(PlayStatus m_PlayStatus,
                                                  std::uint64_t uCurrentFrame,
                                                  SelectionFrames selection,
                                                  std::uint64_t frameCount,
                                                  CutHandle shown = CutHandle::Menor);

// A percentage p in [0, 100] with framesAtPercent(p, frameCount) == frame (frame capped at the
// count), for moving a handle by whole frames; 0 without frames.
float percentForFrame(std::uint64_t frame, std::uint64_t frameCount);

}  // namespace trim
