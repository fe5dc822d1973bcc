#include "platform/x11/X11WindowCache.h"

#include <utility>

namespace platform {

namespace {

// The window an event was selected on and the window it is about; 0 where that does not apply.
struct EventWindows {
    xcb_window_t selectedOn = XCB_WINDOW_NONE;
    xcb_window_t subject = XCB_WINDOW_NONE;
};

template <typename Event>
EventWindows windowsOf(const xcb_generic_event_t* event) {
    const auto* typed = reinterpret_cast<const Event*>(event);
    return {typed->event, typed->window};
}

EventWindows structureEventWindows(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            return windowsOf<xcb_map_notify_event_t>(event);
        case XCB_UNMAP_NOTIFY:
            return windowsOf<xcb_unmap_notify_event_t>(event);
        case XCB_CONFIGURE_NOTIFY:
            return windowsOf<xcb_configure_notify_event_t>(event);
        case XCB_REPARENT_NOTIFY:
            return windowsOf<xcb_reparent_notify_event_t>(event);
        case XCB_DESTROY_NOTIFY:
            return windowsOf<xcb_destroy_notify_event_t>(event);
        case XCB_GRAVITY_NOTIFY:
            return windowsOf<xcb_gravity_notify_event_t>(event);
        case XCB_CIRCULATE_NOTIFY:
            return windowsOf<xcb_circulate_notify_event_t>(event);
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            return {created->parent, created->window};
        }
        default:
            return {};
    }
}

}  // namespace

X11WindowCache::X11WindowCache(xcb_connection_t* connection, xcb_window_t root, X11Atoms atoms,
                               std::string localHostName)
    : connection_(connection),
      root_(root),
      atoms_(atoms),
      localHostName_(std::move(localHostName)) {}

void X11WindowCache::noteEvent(const xcb_generic_event_t* event) {
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (auto found = watched_.find(property->window); found != watched_.end()) {
            forget(found->second);
        }
        return;
    }
    const EventWindows windows = structureEventWindows(event);
    if (!windows.selectedOn) {
        return;
    }
    if (windows.selectedOn == root_) {
        // A top-level came, went, moved or was restacked. A window mapped or reparented anew
        // may carry other properties: read them again.
        if (type != XCB_CREATE_NOTIFY) {
            stackCurrent_ = false;
        }
        if (type != XCB_CONFIGURE_NOTIFY && type != XCB_GRAVITY_NOTIFY &&
            type != XCB_CIRCULATE_NOTIFY) {
            forget(windows.subject);
        }
        return;
    }
    // Inside a top-level: a client was reparented into or out of a frame, or mapped there.
    if (auto found = watched_.find(windows.selectedOn); found != watched_.end()) {
        forget(found->second);
    }
}

const std::vector<X11TopLevel>& X11WindowCache::topLevels() {
    if (!stackCurrent_) {
        stack_ = queryViewableTopLevels(connection_, root_);
        stackCurrent_ = true;
        ++stackGeneration_;
    }
    return stack_;
}

std::vector<X11WindowCache::Client> X11WindowCache::clients() {
    const std::vector<X11TopLevel>& stack = topLevels();
    std::vector<xcb_window_t> toRead;
    for (const X11TopLevel& window : stack) {
        auto found = clients_.find(window.window);
        if (found == clients_.end() || !found->second.confirmed) {
            toRead.push_back(window.window);
        }
    }
    if (!toRead.empty()) {
        std::vector<X11ClientProperties> read = readClientProperties(connection_, atoms_, toRead);
        for (std::size_t i = 0; i < toRead.size(); ++i) {
            // Events are asked for only once the windows are known, so a change between the
            // read and the request would go unseen: the first read is checked by a second one,
            // which the events then keep current.
            auto found = clients_.find(toRead[i]);
            const bool confirmed = found != clients_.end() &&
                                   found->second.client.properties.searched == read[i].searched;
            watch(toRead[i], read[i].searched);
            std::string owner = ownerName(read[i], localHostName_);
            clients_[toRead[i]] = Entry{{std::move(read[i]), std::move(owner)}, confirmed};
        }
    }
    std::vector<Client> result;
    result.reserve(stack.size());
    for (const X11TopLevel& window : stack) {
        result.push_back(clients_.at(window.window).client);
    }
    return result;
}

void X11WindowCache::forget(xcb_window_t topLevel) {
    auto found = clients_.find(topLevel);
    if (found == clients_.end()) {
        return;
    }
    for (xcb_window_t window : found->second.client.properties.searched) {
        watched_.erase(window);
    }
    clients_.erase(found);
}

void X11WindowCache::watch(xcb_window_t topLevel, const std::vector<xcb_window_t>& searched) {
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    for (xcb_window_t window : searched) {
        // Unchecked: a window gone by now only sends an error, which the caller ignores.
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        watched_[window] = topLevel;
    }
}

}  // namespace platform
