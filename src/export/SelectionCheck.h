#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Which frames of the selection an export can use, and how many it has to leave out.
namespace exporting {

enum class FrameState {
    Readable,
    Missing,
    Unreadable,  // there, but cannot be opened or is not a whole PNG
};

struct SelectionCheck {
    std::vector<std::uint64_t> usable;  // frame numbers in order
    std::uint64_t missing = 0;
    std::uint64_t unreadable = 0;

    std::uint64_t selected() const { return usable.size() + leftOut(); }
    std::uint64_t leftOut() const { return missing + unreadable; }
};

// The selected frames, `firstFrame` up to `endFrame` - 1 (the Cut tab's `uFirstFrame` and
// `uLastFrame`), that the recording holds, each probed once: the frames the Cut tab counts.
SelectionCheck checkSelectionFrames(std::uint64_t firstFrame, std::uint64_t endFrame,
                                    std::uint64_t recordedFrames,
                                    const std::function<FrameState(std::uint64_t)>& probe);

}  // namespace exporting
