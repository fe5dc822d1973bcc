#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "platform/x11/X11Atoms.h"

namespace platform {

// What the client behind a top-level window says about itself.
struct X11ClientProperties {
    xcb_window_t client = XCB_WINDOW_NONE;  // the window carrying WM_STATE, else the top-level
    std::string wmClass;                    // the class part of WM_CLASS
    std::string clientMachine;              // WM_CLIENT_MACHINE
    std::int64_t pid = 0;                   // _NET_WM_PID, 0 when unset
    std::string title;                      // _NET_WM_NAME, else WM_NAME
    bool above = false;
    bool below = false;
    bool desktop = false;
    bool dock = false;
    // The windows looked at to find the client: what they hold or contain decides the answer.
    std::vector<xcb_window_t> searched;
};

// For each top-level: finds its client (itself when it has WM_STATE, else the nearest descendant
// with WM_STATE, as under a reparenting window manager) and reads its properties. Pipelined:
// a few round trips for all windows together.
std::vector<X11ClientProperties> readClientProperties(xcb_connection_t* connection,
                                                      const X11Atoms& atoms,
                                                      const std::vector<xcb_window_t>& topLevels);

// The layer a window is shown in: -2 desktop, -1 kept below, 0 normal, 3 kept above, 20 dock,
// 101 override-redirect (menus, tooltips).
std::int64_t windowLayer(const X11ClientProperties& properties, bool overrideRedirect);

// WM_CLASS class, else the command name of the process when it runs on this machine, else empty.
std::string ownerName(const X11ClientProperties& properties, const std::string& localHostName);

}  // namespace platform
