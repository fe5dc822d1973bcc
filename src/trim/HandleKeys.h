#pragma once

#include <cstdint>

#include "trim/RangeGeometry.h"

namespace trim {

enum class CutHandle { Menor, Maior };

// Moves one end of the selection by `frames` whole frames of a recording of `frameCount` frames
// (the keyboard's step). An end stops at the other end and at 0 and frameCount; the percentages
// are unchanged without frames or when the end cannot move.
CutPercents moveCutHandleByFrames(CutPercents percents, CutHandle handle, std::int64_t frames,
                                  std::uint64_t frameCount);

}  // namespace trim
