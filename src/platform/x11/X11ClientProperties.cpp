#include "platform/x11/X11ClientProperties.h"

#include <algorithm>
#include <fstream>

#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

constexpr int kMaxFrameDepth = 4;  // frames nest the client at most a few levels down
constexpr std::uint32_t kMaxPropertyWords = 4096;

using PropertyReply = X11Reply<xcb_get_property_reply_t>;

xcb_get_property_cookie_t requestProperty(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type = XCB_ATOM_ANY,
                                          std::uint32_t words = kMaxPropertyWords) {
    return xcb_get_property(connection, 0, window, property, type, 0, words);
}

PropertyReply propertyReply(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    return PropertyReply(xcb_get_property_reply(connection, cookie, nullptr));
}

std::string propertyText(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 8) {
        return {};
    }
    const char* text = static_cast<const char*>(xcb_get_property_value(reply));
    return {text, static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

// WM_CLASS holds "instance\0class\0".
std::string classPart(const std::string& wmClass) {
    const std::size_t split = wmClass.find('\0');
    if (split == std::string::npos) {
        return {};
    }
    std::string result = wmClass.substr(split + 1);
    result.erase(std::find(result.begin(), result.end(), '\0'), result.end());
    return result;
}

std::vector<xcb_atom_t> propertyAtoms(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    return {values, values + xcb_get_property_value_length(reply) / 4};
}

bool hasWmState(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    PropertyReply reply = propertyReply(connection, cookie);
    return reply && reply->type != XCB_ATOM_NONE;
}

// Breadth-first search below each top-level for the window with WM_STATE, all windows at once.
std::vector<xcb_window_t> findClients(xcb_connection_t* connection, const X11Atoms& atoms,
                                      const std::vector<xcb_window_t>& topLevels,
                                      std::vector<std::vector<xcb_window_t>>* searched) {
    std::vector<xcb_window_t> clients(topLevels.size(), XCB_WINDOW_NONE);
    searched->assign(topLevels.size(), {});
    // (index of the top-level, candidate window)
    std::vector<std::pair<std::size_t, xcb_window_t>> level;
    for (std::size_t i = 0; i < topLevels.size(); ++i) {
        level.emplace_back(i, topLevels[i]);
    }
    for (int depth = 0; depth <= kMaxFrameDepth && !level.empty(); ++depth) {
        std::vector<xcb_get_property_cookie_t> stateCookies;
        std::vector<xcb_query_tree_cookie_t> treeCookies;
        for (const auto& [index, window] : level) {
            stateCookies.push_back(
                requestProperty(connection, window, atoms.wmState, XCB_ATOM_ANY, 0));
            treeCookies.push_back(xcb_query_tree(connection, window));
        }
        std::vector<std::pair<std::size_t, xcb_window_t>> next;
        for (std::size_t k = 0; k < level.size(); ++k) {
            const auto [index, window] = level[k];
            const bool found = hasWmState(connection, stateCookies[k]);
            X11Reply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection, treeCookies[k], nullptr));
            if (clients[index] != XCB_WINDOW_NONE) {
                continue;
            }
            (*searched)[index].push_back(window);
            if (found) {
                clients[index] = window;
                continue;
            }
            if (tree) {
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                for (int c = 0; c < xcb_query_tree_children_length(tree.get()); ++c) {
                    next.emplace_back(index, children[c]);
                }
            }
        }
        level = std::move(next);
    }
    for (std::size_t i = 0; i < topLevels.size(); ++i) {
        if (clients[i] == XCB_WINDOW_NONE) {
            clients[i] = topLevels[i];
        }
    }
    return clients;
}

}  // namespace

std::vector<X11ClientProperties> readClientProperties(xcb_connection_t* connection,
                                                      const X11Atoms& atoms,
                                                      const std::vector<xcb_window_t>& topLevels) {
    std::vector<std::vector<xcb_window_t>> searched;
    const std::vector<xcb_window_t> clients = findClients(connection, atoms, topLevels, &searched);
    struct Cookies {
        xcb_get_property_cookie_t wmClass, machine, pid, netName, name, state, type;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(clients.size());
    for (xcb_window_t client : clients) {
        cookies.push_back(Cookies{
            requestProperty(connection, client, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING),
            requestProperty(connection, client, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING),
            requestProperty(connection, client, atoms.netWmPid, XCB_ATOM_CARDINAL, 1),
            requestProperty(connection, client, atoms.netWmName, atoms.utf8String),
            requestProperty(connection, client, XCB_ATOM_WM_NAME),
            requestProperty(connection, client, atoms.netWmState, XCB_ATOM_ATOM),
            requestProperty(connection, client, atoms.netWmWindowType, XCB_ATOM_ATOM),
        });
    }
    std::vector<X11ClientProperties> result(clients.size());
    for (std::size_t i = 0; i < clients.size(); ++i) {
        X11ClientProperties& properties = result[i];
        properties.client = clients[i];
        properties.searched = std::move(searched[i]);
        properties.wmClass =
            classPart(propertyText(propertyReply(connection, cookies[i].wmClass).get()));
        properties.clientMachine =
            propertyText(propertyReply(connection, cookies[i].machine).get());
        PropertyReply pid = propertyReply(connection, cookies[i].pid);
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4) {
            properties.pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        }
        properties.title = propertyText(propertyReply(connection, cookies[i].netName).get());
        std::string plainName = propertyText(propertyReply(connection, cookies[i].name).get());
        if (properties.title.empty()) {
            properties.title = std::move(plainName);
        }
        for (xcb_atom_t state : propertyAtoms(propertyReply(connection, cookies[i].state).get())) {
            properties.above = properties.above || state == atoms.netWmStateAbove;
            properties.below = properties.below || state == atoms.netWmStateBelow;
        }
        for (xcb_atom_t type : propertyAtoms(propertyReply(connection, cookies[i].type).get())) {
            properties.desktop = properties.desktop || type == atoms.netWmWindowTypeDesktop;
            properties.dock = properties.dock || type == atoms.netWmWindowTypeDock;
        }
    }
    return result;
}

std::int64_t windowLayer(const X11ClientProperties& properties, bool overrideRedirect) {
    if (overrideRedirect) {
        return 101;
    }
    if (properties.desktop) {
        return -2;
    }
    if (properties.dock) {
        return 20;
    }
    if (properties.above) {
        return 3;
    }
    return properties.below ? -1 : 0;
}

std::string ownerName(const X11ClientProperties& properties, const std::string& localHostName) {
    if (!properties.wmClass.empty()) {
        return properties.wmClass;
    }
    const bool local =
        properties.clientMachine.empty() || properties.clientMachine == localHostName;
    if (properties.pid <= 0 || !local) {
        return {};
    }
    std::ifstream comm("/proc/" + std::to_string(properties.pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace platform
