#pragma once

#include <xcb/xcb.h>

namespace platform {

// The atoms the screen source reads; XCB_ATOM_NONE where the server could not intern one.
struct X11Atoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t netWmStateAbove = XCB_ATOM_NONE;
    xcb_atom_t netWmStateBelow = XCB_ATOM_NONE;
    xcb_atom_t netWmWindowType = XCB_ATOM_NONE;
    xcb_atom_t netWmWindowTypeDesktop = XCB_ATOM_NONE;
    xcb_atom_t netWmWindowTypeDock = XCB_ATOM_NONE;
    xcb_atom_t xrootpmapId = XCB_ATOM_NONE;
    xcb_atom_t esetrootPmapId = XCB_ATOM_NONE;
    xcb_atom_t compositingManager = XCB_ATOM_NONE;  // _NET_WM_CM_S<screen>
};

// Interns all atoms in one round trip.
X11Atoms internX11Atoms(xcb_connection_t* connection, int screenNumber);

}  // namespace platform
