#pragma once

#include <cstdint>
#include <vector>

#include <xcb/xcb.h>

namespace platform {

// One viewable child of the root window (a client window, or a window manager's frame).
struct X11TopLevel {
    xcb_window_t window = XCB_WINDOW_NONE;
    int x = 0;  // outer top-left corner (border included), root coordinates, y down
    int y = 0;
    int width = 0;  // inside size, border excluded
    int height = 0;
    int border = 0;
    int depth = 0;
    xcb_visualid_t visual = 0;
    bool inputOnly = false;
    bool overrideRedirect = false;

    int outerWidth() const { return width + 2 * border; }
    int outerHeight() const { return height + 2 * border; }
};

// The viewable children of `root`, bottom to top. Windows that vanish meanwhile are left out.
// Two round trips whatever the number of windows.
std::vector<X11TopLevel> queryViewableTopLevels(xcb_connection_t* connection, xcb_window_t root);

}  // namespace platform
