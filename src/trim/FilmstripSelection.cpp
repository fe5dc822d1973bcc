#include "trim/FilmstripSelection.h"

#include <algorithm>

namespace trim {

namespace {

FilmstripPick spanning(std::uint64_t anchor, std::uint64_t position) {
    const std::uint64_t first = std::min(anchor, position);
    const std::uint64_t last = std::max(anchor, position);
    return {{first, last + 1}, anchor, position < anchor ? CutHandle::Menor : CutHandle::Maior};
}

}  // namespace

FilmstripPick filmstripPick(SelectionFrames current, std::optional<std::uint64_t> anchor,
                            std::uint64_t position, bool extend, std::uint64_t frameCount) {
    if (frameCount == 0) {
        return {current, anchor.value_or(0), CutHandle::Menor};
    }
    position = std::min(position, frameCount - 1);
    if (!extend) {
        return {{position, position + 1}, position, CutHandle::Menor};
    }
    const SelectionFrames selected = selectedFrames(current, frameCount);
    const bool anchorInside =
        anchor && *anchor >= selected.uFirstFrame && *anchor < selected.uLastFrame;
    if (anchorInside) {
        return spanning(*anchor, position);
    }
    if (selected.uFirstFrame == selected.uLastFrame) {
        return {{position, position + 1}, position, CutHandle::Menor};
    }
    // Keep the end away from the click and move the other one to it.
    const std::uint64_t kept =
        position < selected.uFirstFrame ? selected.uLastFrame - 1 : selected.uFirstFrame;
    return spanning(kept, position);
}

CutPercents percentsForSelection(SelectionFrames selection, std::uint64_t frameCount) {
    return {percentForFrame(selection.uFirstFrame, frameCount),
            percentForFrame(selection.uLastFrame, frameCount)};
}

}  // namespace trim
