#pragma once

#include <cstdint>
#include <optional>

#include "trim/CutHandle.h"
#include "trim/RangeGeometry.h"
#include "trim/SelectionFrames.h"

namespace trim {

// What a click on the filmstrip chooses: the selection, the frame a later Shift+click extends
// from, and the handle whose frame the preview shows.
struct FilmstripPick {
    SelectionFrames selection;
    std::uint64_t anchor = 0;
    CutHandle shown = CutHandle::Menor;
    friend bool operator==(const FilmstripPick&, const FilmstripPick&) = default;
};

// A click on play position `position` of `frameCount`: that frame alone. With `extend`
// (Shift+click) the frames from the anchor to it; without an anchor inside the selection, the
// selection grows (or, for a frame inside it, ends) to take `position`.
FilmstripPick filmstripPick(SelectionFrames current, std::optional<std::uint64_t> anchor,
                            std::uint64_t position, bool extend, std::uint64_t frameCount);

// The percentages that select exactly `selection`'s frames of `frameCount`.
CutPercents percentsForSelection(SelectionFrames selection, std::uint64_t frameCount);

}  // namespace trim
