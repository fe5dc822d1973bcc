#pragma once

#include <cstdint>

#include "trim/CutHandle.h"
#include "trim/RangeGeometry.h"

namespace trim {

// Moves one end of the selection by `frames` whole frames of a recording of `frameCount` frames
// (the keyboard's step). An end stops at the other end and at 0 and frameCount; the percentages
// are unchanged without frames or when the end cannot move.
CutPercents moveCutHandleByFrames(CutPercents percents, CutHandle handle, std::int64_t frames,
                                  std::uint64_t frameCount);

// Moves one end of the selection to the start (`toEnd` false) or the end of a recording of
// `frameCount` frames. The selection keeps at least one frame: the other end gives way. Unchanged
// without frames.
CutPercents moveCutHandleToEnd(CutPercents percents, CutHandle handle, bool toEnd,
                               std::uint64_t frameCount);

// The handle whose end a drag of `dragged` left at `percent` (the ends swap when they cross).
CutHandle handleAtPercent(CutPercents percents, float percent, CutHandle dragged);

}  // namespace trim
