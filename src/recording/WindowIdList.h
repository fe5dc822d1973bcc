#pragma once

#include <cstdint>
#include <vector>

#include "recording/WindowEntries.h"

namespace recording {

// The window numbers to grab, ordered by "windowOrder" ascending (ties keep their given order).
std::vector<std::uint32_t> newWindowListFromSelection(const std::vector<WindowEntry>& entries);

}  // namespace recording
