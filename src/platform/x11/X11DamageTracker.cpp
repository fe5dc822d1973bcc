#include "platform/x11/X11DamageTracker.h"

#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <unordered_set>

#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

bool inside(const xcb_rectangle_t& part, const xcb_rectangle_t& box) {
    return part.x >= box.x && part.y >= box.y && part.x + part.width <= box.x + box.width &&
           part.y + part.height <= box.y + box.height;
}

bool insideAny(const xcb_rectangle_t& part, const std::vector<xcb_rectangle_t>& boxes) {
    for (const xcb_rectangle_t& box : boxes) {
        if (inside(part, box)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<X11DamageTracker> X11DamageTracker::create(xcb_connection_t* connection,
                                                           xcb_window_t root) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!damage || !damage->present || !xfixes || !xfixes->present) {
        return nullptr;
    }
    X11Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 1) ||
        version->major_version < 1) {
        return nullptr;
    }
    std::unique_ptr<X11DamageTracker> tracker(
        new X11DamageTracker(connection, root, damage->first_event + XCB_DAMAGE_NOTIFY));
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    tracker->shapeEvents_ = shape && shape->present;
    tracker->screenDamage_ = xcb_generate_id(connection);
    xcb_damage_create(connection, tracker->screenDamage_, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    tracker->scratch_ = xcb_generate_id(connection);
    xcb_xfixes_create_region(connection, tracker->scratch_, 0, nullptr);
    tracker->screenParts_ = xcb_generate_id(connection);
    xcb_xfixes_create_region(connection, tracker->screenParts_, 0, nullptr);
    return tracker;
}

X11DamageTracker::X11DamageTracker(xcb_connection_t* connection, xcb_window_t root,
                                   std::uint8_t notifyEvent)
    : connection_(connection), root_(root), notifyEvent_(notifyEvent) {}

X11DamageTracker::~X11DamageTracker() {
    // Damage on windows destroyed meanwhile went with them; the errors about those are harmless.
    for (const auto& [window, damage] : windows_) {
        xcb_damage_destroy(connection_, damage);
    }
    xcb_damage_destroy(connection_, screenDamage_);
    xcb_xfixes_destroy_region(connection_, scratch_);
    xcb_xfixes_destroy_region(connection_, screenParts_);
    xcb_flush(connection_);
}

bool X11DamageTracker::noteEvent(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) != notifyEvent_) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (notify->damage == screenDamage_) {
        screenDrawn_ = true;
    } else {
        windowsDrawn_ = true;
        reported_.push_back(notify->damage);
    }
    return true;
}

void X11DamageTracker::follow(const std::vector<X11TopLevel>& windows) {
    std::unordered_set<xcb_window_t> wanted;
    for (const X11TopLevel& window : windows) {
        wanted.insert(window.window);
        if (!windows_.count(window.window)) {
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, window.window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            windows_[window.window] = damage;
            windowsDrawn_ = true;  // drawn before it was followed, for all we know
            // A new shape shows more or less of what is beneath without drawing anything: the
            // caller takes the ShapeNotify as a change of the scene.
            if (shapeEvents_) {
                xcb_shape_select_input(connection_, window.window, 1);
            }
        }
    }
    for (auto entry = windows_.begin(); entry != windows_.end();) {
        if (wanted.count(entry->first)) {
            ++entry;
            continue;
        }
        xcb_damage_destroy(connection_, entry->second);
        entry = windows_.erase(entry);
    }
}

bool X11DamageTracker::changed(const std::vector<xcb_rectangle_t>& ignoredBoxes) {
    if (windowsDrawn_) {
        return true;
    }
    if (!screenDrawn_) {
        return false;
    }
    // Where the screen was drawn: the app's own windows redraw all the time, and left out they
    // change nothing in the grab.
    screenDrawn_ = false;
    xcb_damage_subtract(connection_, screenDamage_, XCB_NONE, scratch_);
    xcb_xfixes_union_region(connection_, screenParts_, scratch_, screenParts_);
    X11Reply<xcb_xfixes_fetch_region_reply_t> region(xcb_xfixes_fetch_region_reply(
        connection_, xcb_xfixes_fetch_region(connection_, scratch_), nullptr));
    if (!region) {
        return true;
    }
    const xcb_rectangle_t* rectangles = xcb_xfixes_fetch_region_rectangles(region.get());
    const int count = xcb_xfixes_fetch_region_rectangles_length(region.get());
    for (int i = 0; i < count; ++i) {
        if (!insideAny(rectangles[i], ignoredBoxes)) {
            return true;
        }
    }
    return false;
}

void X11DamageTracker::collect(xcb_xfixes_region_t into, const std::vector<X11TopLevel>& followed,
                               const std::vector<xcb_rectangle_t>& leftOut) {
    std::unordered_map<xcb_damage_damage_t, const X11TopLevel*> windowOf;
    for (const X11TopLevel& window : followed) {
        if (auto found = windows_.find(window.window); found != windows_.end()) {
            windowOf[found->second] = &window;
        }
    }
    std::unordered_set<xcb_damage_damage_t> done;
    for (xcb_damage_damage_t damage : reported_) {
        auto found = windowOf.find(damage);
        if (found == windowOf.end() || !done.insert(damage).second) {
            continue;  // no longer followed, or already taken
        }
        // Damage is reported inside the window; the border lies around that.
        const X11TopLevel& window = *found->second;
        xcb_damage_subtract(connection_, damage, XCB_NONE, scratch_);
        xcb_xfixes_translate_region(connection_, scratch_,
                                    static_cast<std::int16_t>(window.x + window.border),
                                    static_cast<std::int16_t>(window.y + window.border));
        xcb_xfixes_union_region(connection_, into, scratch_, into);
    }
    reported_.clear();
    if (screenDrawn_) {
        xcb_damage_subtract(connection_, screenDamage_, XCB_NONE, scratch_);
        xcb_xfixes_union_region(connection_, screenParts_, scratch_, screenParts_);
    }
    // The app's own windows redraw inside their boxes, which the grab composes anew anyway
    // from the windows beneath, whose own damage counts.
    xcb_xfixes_set_region(connection_, scratch_, leftOut.size(), leftOut.data());
    xcb_xfixes_subtract_region(connection_, screenParts_, scratch_, screenParts_);
    xcb_xfixes_union_region(connection_, into, screenParts_, into);
    xcb_xfixes_set_region(connection_, screenParts_, 0, nullptr);
    windowsDrawn_ = false;
    screenDrawn_ = false;
}

}  // namespace platform
