#include "region/CompositingManager.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace region {

namespace {

bool selectionHasOwner(xcb_connection_t* connection, const std::string& name) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr);
    if (!atom) {
        return false;
    }
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) {
        return false;  // nobody ever made the atom, so nobody owns it
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner) {
        return false;
    }
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

}  // namespace

bool compositingManagerRuns() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    // A short connection of our own gives the screen number along with it.
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) {
            xcb_disconnect(connection);
        }
        return false;
    }
    const bool runs = selectionHasOwner(connection, "_NET_WM_CM_S" + std::to_string(screenNumber));
    xcb_disconnect(connection);
    return runs;
}

}  // namespace region
