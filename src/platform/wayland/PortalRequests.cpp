#include "platform/wayland/PortalRequests.h"

namespace platform::portal {

namespace {

const char* stepFailedKey(Step step) {
    switch (step) {
        case Step::CreateSession:
            return "IDD_SCREEN_PORTAL_SESSION_FAILED";
        case Step::SelectSources:
            return "IDD_SCREEN_PORTAL_CHOOSE_FAILED";
        case Step::Start:
            return "IDD_SCREEN_PORTAL_START_FAILED";
        case Step::OpenRemote:
            return "IDD_SCREEN_PORTAL_STREAM_FAILED";
    }
    return "IDD_SCREEN_PORTAL_START_FAILED";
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

ScreenReason responseProblem(Step step, std::uint32_t response) {
    if (response == 0) {
        return {};
    }
    if (response == 1) {
        return {"IDD_SCREEN_PORTAL_DECLINED"};
    }
    return {stepFailedKey(step)};
}

ScreenReason callProblem(Step step, std::string_view errorName, std::string_view errorMessage) {
    if (errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        errorName == "org.freedesktop.DBus.Error.UnknownInterface" ||
        errorName == "org.freedesktop.DBus.Error.UnknownMethod" ||
        errorName == "org.freedesktop.DBus.Error.UnknownObject" ||
        errorName == "org.freedesktop.DBus.Error.NoServer") {
        return {"IDD_SCREEN_NO_PORTAL"};
    }
    return {stepFailedKey(step), {}, std::string(errorMessage)};
}

ScreenReason endedProblem() {
    return {"IDD_SCREEN_PORTAL_ENDED"};
}

}  // namespace platform::portal
