#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ScreenSource.h"

namespace recording {

// The six keys of a window entry.
inline constexpr const char* kAppNameKey = "applicationName";
inline constexpr const char* kWindowOriginKey = "windowOrigin";
inline constexpr const char* kWindowSizeKey = "windowSize";
inline constexpr const char* kWindowIDKey = "windowID";
inline constexpr const char* kWindowLevelKey = "windowLevel";
inline constexpr const char* kWindowOrderKey = "windowOrder";

struct WindowEntry {
    std::string applicationName;  // "name (pid)" or "((unknown)) (pid)"
    std::string windowOrigin;     // "x/y", no decimals
    std::string windowSize;       // "w*h", no decimals
    std::uint64_t windowID = 0;
    std::int64_t windowLevel = 0;
    std::int32_t windowOrder = 0;
    friend bool operator==(const WindowEntry&, const WindowEntry&) = default;
};

// The entry written out as a dictionary's text form: every key and value, keys in sorted order,
// texts quoted. This is what the own-window filter searches.
std::string description(const WindowEntry& entry);

// Collects the entries of one enumeration.
class WindowListApplierData {
  public:
    explicit WindowListApplierData(std::shared_ptr<std::vector<WindowEntry>> list);

    std::shared_ptr<std::vector<WindowEntry>> outputArray;
    std::int32_t order = 0;
};

// Adds at most one entry to `data`: nothing for a window whose contents cannot be read. An owner
// without a name is "((unknown))".
void WindowListApplierFunction(const platform::WindowInfo& info, WindowListApplierData& data);

// One enumeration: a new collector over a new list, fed every window in order.
std::shared_ptr<WindowListApplierData> collectWindowEntries(
    const std::vector<platform::WindowInfo>& windows);

}  // namespace recording
