#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ScreenReason.h"

namespace platform {

enum class ScreenSourceKind { X11, Portal, None };

// What start-up knows when it picks the screen source.
struct ScreenSourceFacts {
    std::string requested;        // from --screen-source or VANTELO_SCREEN_SOURCE; empty: pick
    bool x11SeesDesktop = false;  // an X server that is not XWayland answers on DISPLAY
    ScreenReason x11Reason;       // why X11 cannot record, when it cannot
    bool waylandSession = false;  // WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland
};

struct ScreenSourceChoice {
    ScreenSourceKind kind = ScreenSourceKind::None;
    ScreenReason reason;  // for None: what the user is told
    friend bool operator==(const ScreenSourceChoice&, const ScreenSourceChoice&) = default;
};

// X11 where it sees the desktop, else the portal on a Wayland session, else nothing with X11's
// reason; a request by name wins over all of that.
ScreenSourceChoice chooseScreenSource(const ScreenSourceFacts& facts);

// The value of --screen-source NAME or --screen-source=NAME in `arguments` (the last one wins),
// else `environmentValue`.
std::string requestedScreenSource(const std::vector<std::string>& arguments,
                                  std::string_view environmentValue);

inline constexpr const char* kScreenSourceOption = "screen-source";
inline constexpr const char* kScreenSourceVariable = "VANTELO_SCREEN_SOURCE";

}  // namespace platform
