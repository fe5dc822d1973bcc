#pragma once

#include <optional>

#include "gifencoder/RgbaFrame.h"

namespace gifencoder {

// The smallest rectangle holding every pixel of `current` that differs from `previous` (same
// size), or nothing when no pixel does.
std::optional<PixelArea> changedArea(const RgbaFrame& previous, const RgbaFrame& current);

}  // namespace gifencoder
