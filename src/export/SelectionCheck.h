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

// The frames first..last that the recording holds (numbers from `recordedFrames` on are past its
// end, so the upper handle at 100 % asks for no frame that was never recorded), each probed once.
SelectionCheck checkSelectionFrames(std::uint64_t firstFrame, std::uint64_t lastFrame,
                                    std::uint64_t recordedFrames,
                                    const std::function<FrameState(std::uint64_t)>& probe);

}  // namespace exporting
