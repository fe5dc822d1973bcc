#pragma once

#include <vector>

#include "platform/ScreenSource.h"
#include "recording/WindowEntries.h"

namespace recording {

// The window list as the entry building reads it: one record per window the source lists, in
// the source's order.
std::vector<WindowInfoRecord> windowInfoRecordsFrom(
    const std::vector<platform::WindowInfo>& windows);

}  // namespace recording
