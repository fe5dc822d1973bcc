#pragma once

#include <cstdint>

#include "trim/TimelineFrame.h"

namespace exporting {

// The frames of the Cut tab's selection, `firstFrame` up to `endFrame` - 1, as the exports take
// them: in recorded order, each lasting 1 / `recordFps` second (a rate of 0 counts as 1). Not
// cut to the recording: the exports' checks count the selection as the user set it, and leave
// out the frames that were never recorded.
trim::TimelineFrames selectionTimeline(std::uint64_t firstFrame, std::uint64_t endFrame,
                                       std::uint64_t recordFps);

}  // namespace exporting
