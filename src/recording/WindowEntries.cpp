#include "recording/WindowEntries.h"

#include <cstdio>

namespace recording {

namespace {

// printf's "%.0f": rounds half to even, as the platform's string formatting does.
std::string formatPair(const char* format, double a, double b) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string description(const WindowEntry& entry) {
    // Keys in the order a sorted dictionary prints them.
    std::string text = "{\n";
    text += std::string("    ") + kAppNameKey + " = " + quoted(entry.applicationName) + ";\n";
    text += std::string("    ") + kWindowIDKey + " = " + std::to_string(entry.windowID) + ";\n";
    text +=
        std::string("    ") + kWindowLevelKey + " = " + std::to_string(entry.windowLevel) + ";\n";
    text +=
        std::string("    ") + kWindowOrderKey + " = " + std::to_string(entry.windowOrder) + ";\n";
    text += std::string("    ") + kWindowOriginKey + " = " + quoted(entry.windowOrigin) + ";\n";
    text += std::string("    ") + kWindowSizeKey + " = " + quoted(entry.windowSize) + ";\n";
    return text + "}";
}

WindowListApplierData::WindowListApplierData(std::shared_ptr<std::vector<WindowEntry>> list)
    : outputArray(std::move(list)), order(0) {}

void WindowListApplierFunction(const platform::WindowInfo& info, WindowListApplierData& data) {
    if (info.sharingState == 0) {
        return;
    }
    WindowEntry entry;
    const std::string pid = std::to_string(info.ownerPid);
    entry.applicationName =
        !info.ownerName.empty() ? info.ownerName + " (" + pid + ")" : "((unknown)) (" + pid + ")";
    entry.windowOrigin = formatPair("%.0f/%.0f", info.bounds.x, info.bounds.y);
    entry.windowSize = formatPair("%.0f*%.0f", info.bounds.width, info.bounds.height);
    entry.windowID = info.number;
    entry.windowLevel = info.layer;
    entry.windowOrder = data.order;
    data.order += 1;
    data.outputArray->push_back(std::move(entry));
}

std::shared_ptr<WindowListApplierData> collectWindowEntries(
    const std::vector<platform::WindowInfo>& windows) {
    auto data =
        std::make_shared<WindowListApplierData>(std::make_shared<std::vector<WindowEntry>>());
    for (const platform::WindowInfo& info : windows) {
        WindowListApplierFunction(info, *data);
    }
    return data;
}

}  // namespace recording
