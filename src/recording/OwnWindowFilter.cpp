#include "recording/OwnWindowFilter.h"

namespace recording {

bool isOwnWindowEntry(const WindowEntry& entry) {
    return description(entry).find(kOwnApplicationName) != std::string::npos;
}

std::vector<WindowEntry> windowsMinusOwn(const std::vector<WindowEntry>& entries) {
    std::vector<WindowEntry> kept;
    kept.reserve(entries.size());
    for (const auto& entry : entries) {
        if (!isOwnWindowEntry(entry)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

}  // namespace recording
