#pragma once

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdint>
#include <memory>

#include "platform/PointerImage.h"

namespace platform {

// The pointer as grabs show it: where it is, asked each grab, and its picture, fetched only
// when the server says the picture changed (XFixes cursor notify and the cursor's serial).
class X11Pointer {
  public:
    struct Place {
        int x = 0;
        int y = 0;
        std::uint32_t serial = 0;
        bool shown = false;  // false off this screen or without a picture
        friend bool operator==(const Place&, const Place&) = default;
    };

    // Null when the server has no XFixes cursor images.
    static std::unique_ptr<X11Pointer> create(xcb_connection_t* connection, xcb_window_t root);

    // True when `event` was the pointer's and needs no more handling.
    bool noteEvent(const xcb_generic_event_t* event);
    // Asks where the pointer is without waiting; place() takes the answer.
    void requestPlace();
    // Where the pointer is now (the answer to the last requestPlace(), else asked now).
    Place place();
    const PointerImage& image() const { return image_; }

  private:
    X11Pointer(xcb_connection_t* connection, xcb_window_t root, std::uint8_t cursorNotifyEvent);
    void fetchImage();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t cursorNotifyEvent_;
    bool placeAsked_ = false;
    xcb_query_pointer_cookie_t placeCookie_{};
    bool imageStale_ = true;
    std::uint32_t serial_ = 0;
    PointerImage image_;
};

}  // namespace platform
