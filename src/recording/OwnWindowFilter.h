#pragma once

#include <vector>

#include "recording/WindowEntries.h"

namespace recording {

// The application's display name; an entry whose text form holds it is one of our own windows.
inline constexpr const char* kOwnApplicationName = "Vantelo";

bool isOwnWindowEntry(const WindowEntry& entry);

// The entries that are not our own, in their given order (arrayWindowsMinusScreenCamera).
std::vector<WindowEntry> windowsMinusOwn(const std::vector<WindowEntry>& entries);

}  // namespace recording
