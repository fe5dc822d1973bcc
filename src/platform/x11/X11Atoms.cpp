#include "platform/x11/X11Atoms.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace platform {

X11Atoms internX11Atoms(xcb_connection_t* connection, int screenNumber) {
    X11Atoms atoms;
    const std::string cmName = "_NET_WM_CM_S" + std::to_string(screenNumber);
    const std::vector<std::pair<const char*, xcb_atom_t*>> wanted = {
        {"WM_STATE", &atoms.wmState},
        {"_NET_WM_PID", &atoms.netWmPid},
        {"_NET_WM_NAME", &atoms.netWmName},
        {"UTF8_STRING", &atoms.utf8String},
        {"_NET_WM_STATE", &atoms.netWmState},
        {"_NET_WM_STATE_ABOVE", &atoms.netWmStateAbove},
        {"_NET_WM_STATE_BELOW", &atoms.netWmStateBelow},
        {"_NET_WM_WINDOW_TYPE", &atoms.netWmWindowType},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", &atoms.netWmWindowTypeDesktop},
        {"_NET_WM_WINDOW_TYPE_DOCK", &atoms.netWmWindowTypeDock},
        {"_XROOTPMAP_ID", &atoms.xrootpmapId},
        {"ESETROOT_PMAP_ID", &atoms.esetrootPmapId},
        {cmName.c_str(), &atoms.compositingManager},
    };
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(wanted.size());
    for (const auto& [name, slot] : wanted) {
        cookies.push_back(xcb_intern_atom(connection, 0, std::strlen(name), name));
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (auto* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            *wanted[i].second = reply->atom;
            std::free(reply);
        }
    }
    return atoms;
}

}  // namespace platform
