#include "platform/x11/X11TopLevels.h"

#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t root) {
    X11Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

}  // namespace

std::vector<X11TopLevel> queryViewableTopLevels(xcb_connection_t* connection, xcb_window_t root) {
    const std::vector<xcb_window_t> children = childrenOf(connection, root);
    std::vector<xcb_get_window_attributes_cookie_t> attributeCookies;
    std::vector<xcb_get_geometry_cookie_t> geometryCookies;
    attributeCookies.reserve(children.size());
    geometryCookies.reserve(children.size());
    for (xcb_window_t child : children) {
        attributeCookies.push_back(xcb_get_window_attributes(connection, child));
        geometryCookies.push_back(xcb_get_geometry(connection, child));
    }
    std::vector<X11TopLevel> windows;
    for (std::size_t i = 0; i < children.size(); ++i) {
        X11Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, attributeCookies[i], nullptr));
        X11Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, geometryCookies[i], nullptr));
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        windows.push_back(X11TopLevel{
            .window = children[i],
            .x = geometry->x,
            .y = geometry->y,
            .width = geometry->width,
            .height = geometry->height,
            .border = geometry->border_width,
            .depth = geometry->depth,
            .visual = attributes->visual,
            .inputOnly = attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY,
            .overrideRedirect = attributes->override_redirect != 0,
        });
    }
    return windows;
}

}  // namespace platform
