#include "platform/ScreenSourceChoice.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

ScreenSourceChoice requestedChoice(const std::string& requested) {
    const std::string name = lowered(requested);
    if (name == "x11") {
        return {ScreenSourceKind::X11, {}};
    }
    if (name == "portal") {
        return {ScreenSourceKind::Portal, {}};
    }
    if (name == "none") {
        return {ScreenSourceKind::None, {"IDD_SCREEN_SOURCE_OFF"}};
    }
    return {ScreenSourceKind::None, {"IDD_SCREEN_SOURCE_UNKNOWN", {requested}}};
}

}  // namespace

ScreenSourceChoice chooseScreenSource(const ScreenSourceFacts& facts) {
    if (!facts.requested.empty()) {
        return requestedChoice(facts.requested);
    }
    if (facts.x11SeesDesktop) {
        return {ScreenSourceKind::X11, {}};
    }
    if (facts.waylandSession) {
        return {ScreenSourceKind::Portal, {}};
    }
    return {ScreenSourceKind::None,
            facts.x11Reason.empty() ? ScreenReason{"IDD_SCREEN_NO_DESKTOP"} : facts.x11Reason};
}

std::string requestedScreenSource(const std::vector<std::string>& arguments,
                                  std::string_view environmentValue) {
    const std::string option = std::string("--") + kScreenSourceOption;
    const std::string withValue = option + "=";
    std::string found(environmentValue);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            break;
        }
        if (argument == option && i + 1 < arguments.size()) {
            found = arguments[++i];
        } else if (argument.starts_with(withValue)) {
            found = argument.substr(withValue.size());
        }
    }
    return found;
}

}  // namespace platform
