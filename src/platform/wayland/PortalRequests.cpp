#include "platform/wayland/PortalRequests.h"

namespace platform::portal {

namespace {

const char* stepName(Step step) {
    switch (step) {
        case Step::CreateSession:
            return "open a screen-sharing session";
        case Step::SelectSources:
            return "choose the screen";
        case Step::Start:
            return "start sharing the screen";
        case Step::OpenRemote:
            return "open the screen's video stream";
    }
    return "share the screen";
}

}  // namespace

std::string requestPath(std::string_view uniqueName, std::string_view token) {
    std::string sender(uniqueName.starts_with(':') ? uniqueName.substr(1) : uniqueName);
    for (char& c : sender) {
        if (c == '.') {
            c = '_';
        }
    }
    return "/org/freedesktop/portal/desktop/request/" + sender + "/" + std::string(token);
}

std::uint32_t sourceTypesToAsk(std::uint32_t available) {
    return kMonitorSource | (available & kWindowSource);
}

std::uint32_t cursorModeToAsk(std::uint32_t available, bool recordPointer) {
    const std::uint32_t wanted = recordPointer ? kCursorEmbedded : kCursorHidden;
    if (available & wanted) {
        return wanted;
    }
    // Recording the pointer where it cannot be drawn in is better than failing the share.
    const std::uint32_t other = recordPointer ? kCursorHidden : kCursorEmbedded;
    return (available & other) ? other : 0;
}

std::string responseProblem(Step step, std::uint32_t response) {
    if (response == 0) {
        return {};
    }
    if (response == 1) {
        return "The screen was not shared: the desktop's sharing dialog was declined or "
               "closed. Vantelo cannot record until it may share the screen.";
    }
    return std::string("The desktop could not ") + stepName(step) +
           ", so Vantelo cannot record the screen.";
}

std::string callProblem(Step step, std::string_view errorName, std::string_view errorMessage) {
    if (errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        errorName == "org.freedesktop.DBus.Error.UnknownInterface" ||
        errorName == "org.freedesktop.DBus.Error.UnknownMethod" ||
        errorName == "org.freedesktop.DBus.Error.UnknownObject" ||
        errorName == "org.freedesktop.DBus.Error.NoServer") {
        return "This desktop offers no screen-sharing portal (xdg-desktop-portal with "
               "ScreenCast), so Vantelo cannot record the screen. Install the portal of "
               "your desktop and log in again.";
    }
    std::string sentence = std::string("The desktop could not ") + stepName(step) +
                           ", so Vantelo cannot record the screen";
    if (!errorMessage.empty()) {
        sentence += " (" + std::string(errorMessage) + ")";
    }
    return sentence + ".";
}

std::string endedProblem() {
    return "Screen sharing was stopped from the desktop, so Vantelo can no longer record the "
           "screen.";
}

}  // namespace platform::portal
