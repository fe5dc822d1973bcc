#include "export/SelectionCheck.h"

#include <algorithm>

namespace exporting {

SelectionCheck checkSelectionFrames(std::uint64_t firstFrame, std::uint64_t lastFrame,
                                    std::uint64_t recordedFrames,
                                    const std::function<FrameState(std::uint64_t)>& probe) {
    SelectionCheck frames;
    if (recordedFrames == 0 || firstFrame > lastFrame || firstFrame >= recordedFrames) {
        return frames;
    }
    const std::uint64_t last = std::min(lastFrame, recordedFrames - 1);
    frames.usable.reserve(last - firstFrame + 1);
    for (std::uint64_t n = firstFrame;; ++n) {
        switch (probe(n)) {
            case FrameState::Readable:
                frames.usable.push_back(n);
                break;
            case FrameState::Missing:
                ++frames.missing;
                break;
            case FrameState::Unreadable:
                ++frames.unreadable;
                break;
        }
        if (n == last) {
            break;
        }
    }
    return frames;
}

}  // namespace exporting
