#include "platform/x11/X11Pointer.h"

#include <algorithm>

#include "platform/x11/X11Reply.h"

namespace platform {

std::unique_ptr<X11Pointer> X11Pointer::create(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        return nullptr;
    }
    // The version a client asks for is the one it gets, so ask for the highest we use anywhere.
    X11Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, 5, 0), nullptr));
    if (!version || version->major_version < 2) {
        return nullptr;
    }
    xcb_xfixes_select_cursor_input(connection, root, XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
    return std::unique_ptr<X11Pointer>(
        new X11Pointer(connection, root,
                       static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_CURSOR_NOTIFY)));
}

X11Pointer::X11Pointer(xcb_connection_t* connection, xcb_window_t root,
                       std::uint8_t cursorNotifyEvent)
    : connection_(connection), root_(root), cursorNotifyEvent_(cursorNotifyEvent) {}

bool X11Pointer::noteEvent(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) != cursorNotifyEvent_) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_xfixes_cursor_notify_event_t*>(event);
    if (notify->cursor_serial != serial_) {
        imageStale_ = true;
    }
    return true;
}

void X11Pointer::requestPlace() {
    if (!placeAsked_) {
        placeCookie_ = xcb_query_pointer(connection_, root_);
        placeAsked_ = true;
    }
}

X11Pointer::Place X11Pointer::place() {
    requestPlace();
    placeAsked_ = false;
    X11Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection_, placeCookie_, nullptr));
    if (imageStale_) {
        fetchImage();
    }
    if (!pointer || !pointer->same_screen || image_.isEmpty()) {
        return {};
    }
    return {pointer->root_x, pointer->root_y, serial_, true};
}

void X11Pointer::fetchImage() {
    X11Reply<xcb_xfixes_get_cursor_image_reply_t> reply(xcb_xfixes_get_cursor_image_reply(
        connection_, xcb_xfixes_get_cursor_image(connection_), nullptr));
    if (!reply) {
        return;  // asked again next grab
    }
    imageStale_ = false;
    serial_ = reply->cursor_serial;
    const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
    const int count = xcb_xfixes_get_cursor_image_cursor_image_length(reply.get());
    image_.width = reply->width;
    image_.height = reply->height;
    image_.hotX = reply->xhot;
    image_.hotY = reply->yhot;
    image_.argb.assign(pixels, pixels + std::max(count, 0));
}

}  // namespace platform
