#include "export/SelectionCheck.h"

#include "trim/SelectionFrames.h"

namespace exporting {

SelectionCheck checkSelectionFrames(std::uint64_t firstFrame, std::uint64_t endFrame,
                                    std::uint64_t recordedFrames,
                                    const std::function<FrameState(std::uint64_t)>& probe) {
    SelectionCheck frames;
    const trim::SelectionFrames selected =
        trim::selectedFrames({firstFrame, endFrame}, recordedFrames);
    frames.usable.reserve(selected.uLastFrame - selected.uFirstFrame);
    for (std::uint64_t n = selected.uFirstFrame; n < selected.uLastFrame; ++n) {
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
    }
    return frames;
}

}  // namespace exporting
