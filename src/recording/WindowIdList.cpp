#include "recording/WindowIdList.h"

#include <algorithm>

namespace recording {

std::vector<std::uint32_t> newWindowListFromSelection(const std::vector<WindowEntry>& entries) {
    std::vector<const WindowEntry*> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : entries) {
        sorted.push_back(&entry);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const WindowEntry* a, const WindowEntry* b) {
        return a->windowOrder < b->windowOrder;
    });
    std::vector<std::uint32_t> ids;
    ids.reserve(sorted.size());
    for (const WindowEntry* entry : sorted) {
        ids.push_back(static_cast<std::uint32_t>(entry->windowID));
    }
    return ids;
}

}  // namespace recording
