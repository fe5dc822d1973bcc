#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "platform/x11/X11TopLevels.h"

namespace platform {

// Tells whether a grab could show anything new since the last one, from DAMAGE reports: on the
// contents of the windows composed (redirected, so drawing hidden behind other windows counts
// too) and on the screen itself outside the windows left out (the background, anything not
// redirected). Followed windows also send ShapeNotify, which the caller counts as any other
// event. The caller feeds every event to noteEvent() and collects what changed right before each
// grab; the stack, the windows chosen and everything else that events report are its to watch.
// Main thread only.
class X11DamageTracker {
  public:
    // Null when the server lacks DAMAGE 1.1 or XFixes (which the caller has negotiated).
    static std::unique_ptr<X11DamageTracker> create(xcb_connection_t* connection,
                                                    xcb_window_t root);
    ~X11DamageTracker();
    X11DamageTracker(const X11DamageTracker&) = delete;
    X11DamageTracker& operator=(const X11DamageTracker&) = delete;

    // True for a damage report (taken in), false for any other event.
    bool noteEvent(const xcb_generic_event_t* event);

    // Follows exactly `windows` from now on; a window not followed before counts as changed.
    void follow(const std::vector<X11TopLevel>& windows);

    // Whether anything followed was drawn since the last collect(). Screen damage that lies
    // inside one of `ignoredBoxes` (the windows left out) does not count. One round trip when
    // the screen was drawn on.
    bool changed(const std::vector<xcb_rectangle_t>& ignoredBoxes);

    // Moves what was drawn since the last grab into `into` (a server-side region, root
    // coordinates): the followed windows' damage where they are now, and the screen's outside
    // `leftOut`. Send right before the grab's requests, so drawing after it is reported again
    // and drawing before it is in the grab.
    void collect(xcb_xfixes_region_t into, const std::vector<X11TopLevel>& followed,
                 const std::vector<xcb_rectangle_t>& leftOut);

  private:
    X11DamageTracker(xcb_connection_t* connection, xcb_window_t root, std::uint8_t notifyEvent);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t notifyEvent_;
    xcb_damage_damage_t screenDamage_ = 0;
    xcb_xfixes_region_t scratch_ = 0;
    xcb_xfixes_region_t screenParts_ = 0;  // screen damage taken out but not yet collected
    std::unordered_map<xcb_window_t, xcb_damage_damage_t> windows_;
    std::vector<xcb_damage_damage_t> reported_;  // window damage to clear at the next grab
    bool windowsDrawn_ = true;                   // nothing grabbed yet
    bool shapeEvents_ = false;  // SHAPE is there: followed windows report new shapes
    bool screenDrawn_ = true;
};

}  // namespace platform
