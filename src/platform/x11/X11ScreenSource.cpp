#include "platform/x11/X11ScreenSource.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include <QtGlobal>

#include "platform/Log.h"
#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11ClientProperties.h"
#include "platform/x11/X11Compositor.h"
#include "platform/x11/X11DamageTracker.h"
#include "platform/x11/X11ImageReader.h"
#include "platform/x11/X11Pointer.h"
#include "platform/x11/X11Reply.h"
#include "platform/x11/X11SharedFramePool.h"
#include "platform/x11/X11TopLevels.h"
#include "platform/x11/X11WindowCache.h"

namespace platform {

namespace {

std::string localHostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

bool hasExtension(xcb_connection_t* connection, const char* name) {
    X11Reply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, std::strlen(name), name), nullptr));
    return reply && reply->present;
}

ScreenReason connectFailure() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsEmpty("DISPLAY")) {
        return {"IDD_SCREEN_X11_NOT_IN_WAYLAND"};
    }
    const char* display = std::getenv("DISPLAY");
    return {"IDD_SCREEN_X11_NOT_CONNECTED", {display ? display : ""}};
}

// The grab reads 32 bits a pixel: the root must be 24 or 32 deep, stored in 32 bits.
bool rootHas32BitPixels(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth) {
            return formats.data->bits_per_pixel == 32 &&
                   (screen->root_depth == 24 || screen->root_depth == 32);
        }
    }
    return false;
}

xcb_screen_t* screenOfNumber(const xcb_setup_t* setup, int number) {
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < number && screens.rem; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem ? screens.data : nullptr;
}

// The part of `window` (outer rectangle) on the screen, or nothing.
bool onScreenPart(const X11TopLevel& window, int screenWidth, int screenHeight,
                  xcb_rectangle_t* part) {
    const int left = std::max(window.x, 0);
    const int top = std::max(window.y, 0);
    const int right = std::min(window.x + window.outerWidth(), screenWidth);
    const int bottom = std::min(window.y + window.outerHeight(), screenHeight);
    if (right <= left || bottom <= top) {
        return false;
    }
    *part = xcb_rectangle_t{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                            static_cast<std::uint16_t>(right - left),
                            static_cast<std::uint16_t>(bottom - top)};
    return true;
}

std::atomic<bool> compositeWarningGiven{false};

}  // namespace

struct X11ScreenSource::State {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    X11Atoms atoms;
    std::string hostName = localHostName();
    ScreenReason reason;
    int width = 0;
    int height = 0;
    std::unique_ptr<X11ImageReader> reader;
    std::unique_ptr<X11Compositor> compositor;
    std::unique_ptr<X11SharedFramePool> frames;  // null: frames are read back and copied
    std::unique_ptr<X11WindowCache> windows;
    // Set by windowList() for the grab that follows it in the same tick: the events it waited
    // for are in, so the cache needs no second round trip.
    bool justListed = false;
    // Whether a compositing manager owns its selection; XFixes says when the owner changes.
    std::uint8_t selectionNotifyEvent = 0;
    bool compositingKnown = false;
    bool compositing = false;
    // The last grab, handed out again while nothing it shows has changed.
    struct GrabKey {
        std::uint64_t stack = 0;
        std::vector<xcb_window_t> listed;
        bool compositing = false;
        int width = 0;
        int height = 0;
        friend bool operator==(const GrabKey&, const GrabKey&) = default;
    };
    std::unique_ptr<X11DamageTracker> damage;  // null: every grab is taken anew
    xcb_xfixes_region_t changedSinceGrab = 0;  // server side, for the grab being taken
    bool sceneChanged = true;                  // an event other than damage since the last grab
    GrabKey lastKey;
    Image lastGrab;
    std::optional<RectF> lastChange;
    bool partialChange = false;    // the grab being taken differs from the last in changedSinceGrab
    bool windowsSettled = false;   // the grab being taken lists the windows as the last did
    bool backgroundBehind = true;  // the screen was not trusted with the background at a grab
    X11Compositor::Screen screenForBackground(bool compositing);
    // The pointer drawn into grabs, when asked for; where the last grab has it.
    std::unique_ptr<X11Pointer> pointer;
    bool showPointer = false;
    X11Pointer::Place lastPointer;
    PixelRect drawnPointer;
    xcb_xfixes_region_t pointerBoxes = 0;

    bool usable() const { return reason.empty() && !xcb_connection_has_error(connection); }
    xcb_rectangle_t wholeScreen() const {
        return {0, 0, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
    }
    void open(const std::string& displayName, FrameMemory memory);
    void processEvents();
    bool catchUp();
    std::vector<X11TopLevel> topLevelsForGrab();
    void watchCompositingManager();
    bool finishGrab(bool wait);
    bool lastGrabStillShows(const std::vector<X11TopLevel>& listed,
                            const std::vector<xcb_rectangle_t>& leftOut, bool compositing,
                            const X11Pointer::Place& pointerNow);
    void addPointerChange(const X11Pointer::Place& pointerNow);
    void drawPointer(Image& image, const X11Pointer::Place& place);
    bool compositingManagerRuns();
    Image readScreen(xcb_drawable_t drawable);
    Image readScreenPatched(xcb_drawable_t patches, const std::vector<xcb_rectangle_t>& boxes);
    bool waitForServer();
    Image composeShared(const std::vector<X11TopLevel>& listed,
                        const std::vector<xcb_rectangle_t>& covered,
                        const std::vector<xcb_rectangle_t>& leftOut, bool compositing);
    Image composeCopied(const std::vector<X11TopLevel>& listed,
                        const std::vector<xcb_rectangle_t>& covered,
                        const std::vector<xcb_rectangle_t>& leftOut, bool compositing);
};

void X11ScreenSource::State::open(const std::string& displayName, FrameMemory memory) {
    int screenNumber = 0;
    connection = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        reason = connectFailure();
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    screen = screenOfNumber(setup, screenNumber);
    if (!screen || !rootHas32BitPixels(setup, screen)) {
        reason = {"IDD_SCREEN_X11_DEPTH"};
        return;
    }
    if (hasExtension(connection, "XWAYLAND")) {
        reason = {"IDD_SCREEN_X11_XWAYLAND"};
        return;
    }
    width = screen->width_in_pixels;
    height = screen->height_in_pixels;
    atoms = internX11Atoms(connection, screenNumber);
    // Substructure events tell when the stack changes and a window's pixmap must be named
    // anew; structure events tell when the screen changes size; property events tell when the
    // wallpaper does.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                               XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    windows = std::make_unique<X11WindowCache>(connection, screen->root, atoms, hostName);
    reader = std::make_unique<X11ImageReader>(connection,
                                              setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST);
    std::string whyNot;
    compositor = X11Compositor::create(connection, screen, atoms, &whyNot);
    if (!compositor && !compositeWarningGiven.exchange(true)) {
        qCWarning(lcPlatform,
                  "Screen capture: %s; grabs show the whole screen, Vantelo's own windows "
                  "included.",
                  whyNot.c_str());
    }
    if (compositor) {
        watchCompositingManager();
        damage = X11DamageTracker::create(connection, screen->root);
        if (damage) {
            changedSinceGrab = xcb_generate_id(connection);
            xcb_xfixes_create_region(connection, changedSinceGrab, 0, nullptr);
        }
    }
    pointer = X11Pointer::create(connection, screen->root);
    if (pointer && damage) {
        pointerBoxes = xcb_generate_id(connection);
        xcb_xfixes_create_region(connection, pointerBoxes, 0, nullptr);
    }
    if (compositor && memory == FrameMemory::SharedWithServer) {
        frames = X11SharedFramePool::create(connection, screen->root, compositor->argbFormat());
    }
    xcb_flush(connection);
}

// Events keep the cached windows, the pixmaps and the screen size current; errors about windows
// that went away in the middle of a tick arrive here too and are harmless.
void X11ScreenSource::State::processEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (configure->window == screen->root) {
                width = configure->width;
                height = configure->height;
            }
        }
        if ((damage && damage->noteEvent(event)) || (pointer && pointer->noteEvent(event))) {
            std::free(event);
            continue;
        }
        sceneChanged = true;
        if (selectionNotifyEvent && type == selectionNotifyEvent) {
            compositingKnown = false;
        }
        windows->noteEvent(event);
        if (compositor) {
            compositor->noteEvent(event);
        }
        std::free(event);
    }
}

// One round trip, then the events: every change the server made before it is then known.
bool X11ScreenSource::State::catchUp() {
    const bool answered = waitForServer();
    processEvents();
    return answered;
}

std::vector<X11TopLevel> X11ScreenSource::State::topLevelsForGrab() {
    if (justListed) {
        justListed = false;  // once: the next tick catches up again
        processEvents();
    } else {
        catchUp();
    }
    return windows->topLevels();
}

void X11ScreenSource::State::watchCompositingManager() {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (atoms.compositingManager == XCB_ATOM_NONE || !xfixes || !xfixes->present) {
        return;
    }
    xcb_xfixes_select_selection_input(connection, screen->root, atoms.compositingManager,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    selectionNotifyEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
}

// True when nothing the last grab shows can have changed: no event but damage since, the same
// windows in the same places, and no drawing that the grab would show. Else what changed since
// the last grab is collected in changedSinceGrab (all of the screen when the scene changed).
bool X11ScreenSource::State::lastGrabStillShows(const std::vector<X11TopLevel>& listed,
                                                const std::vector<xcb_rectangle_t>& leftOut,
                                                bool compositingNow,
                                                const X11Pointer::Place& pointerNow) {
    if (!damage) {
        return false;
    }
    damage->follow(listed);
    GrabKey key{windows->stackGeneration(), {}, compositingNow, width, height};
    for (const X11TopLevel& window : listed) {
        key.listed.push_back(window.window);
    }
    const bool sameScene = !sceneChanged && key == lastKey && !lastGrab.isEmpty();
    const bool samePointer = pointerNow == lastPointer;
    // Under a compositing manager a background not yet taken anew is taken at the next tick.
    const bool backgroundDue = compositingNow && backgroundBehind;
    if (sameScene && samePointer && !damage->changed(leftOut) && !backgroundDue) {
        lastChange = RectF{};
        return true;
    }
    partialChange = sameScene;
    windowsSettled = key == lastKey && !lastGrab.isEmpty();
    // What the grab must bring up to date in a frame that was current at the last grab.
    const xcb_rectangle_t all = wholeScreen();
    xcb_xfixes_set_region(connection, changedSinceGrab, sameScene ? 0 : 1, &all);
    damage->collect(changedSinceGrab, listed, leftOut);
    if (!samePointer) {
        addPointerChange(pointerNow);
    }
    lastKey = std::move(key);
    return false;
}

// The pointer's old and new boxes join what changed: frames drawn with it must be redrawn there.
void X11ScreenSource::State::addPointerChange(const X11Pointer::Place& pointerNow) {
    lastPointer = pointerNow;
    if (!pointerBoxes) {
        return;
    }
    std::vector<xcb_rectangle_t> boxes;
    PixelRect next;
    if (pointerNow.shown) {
        next = pointerBox(pointer->image(), pointerNow.x, pointerNow.y, width, height);
    }
    for (const PixelRect& box : {drawnPointer, next}) {
        if (box.width > 0 && box.height > 0) {
            boxes.push_back({static_cast<std::int16_t>(box.x), static_cast<std::int16_t>(box.y),
                             static_cast<std::uint16_t>(box.width),
                             static_cast<std::uint16_t>(box.height)});
        }
    }
    xcb_xfixes_set_region(connection, pointerBoxes, boxes.size(), boxes.data());
    xcb_xfixes_union_region(connection, changedSinceGrab, pointerBoxes, changedSinceGrab);
}

// Into a grab nobody else holds yet.
void X11ScreenSource::State::drawPointer(Image& image, const X11Pointer::Place& place) {
    drawnPointer = {};
    if (!place.shown || image.isEmpty()) {
        return;
    }
    composePointer(const_cast<std::uint8_t*>(image.bits()), image.pixelWidth(), image.pixelHeight(),
                   image.stride(), pointer->image(), place.x, place.y);
    drawnPointer =
        pointerBox(pointer->image(), place.x, place.y, image.pixelWidth(), image.pixelHeight());
}

// After a grab's requests: notes where the grab differs from the one before, so that only that
// much of it needs drawing anew, and (with `wait`, or when asking for that anyway) waits for the
// server to have carried them out. False when the server is gone.
bool X11ScreenSource::State::finishGrab(bool wait) {
    if (!damage || !partialChange) {
        return !wait || waitForServer();
    }
    // The reply comes after every request sent before, so it also waits for the grab.
    X11Reply<xcb_xfixes_fetch_region_reply_t> region(xcb_xfixes_fetch_region_reply(
        connection, xcb_xfixes_fetch_region(connection, changedSinceGrab), nullptr));
    if (!region) {
        return false;
    }
    const xcb_rectangle_t& box = region->extents;
    lastChange = RectF{static_cast<double>(box.x), static_cast<double>(box.y),
                       static_cast<double>(box.width), static_cast<double>(box.height)};
    return true;
}

bool X11ScreenSource::State::compositingManagerRuns() {
    if (atoms.compositingManager == XCB_ATOM_NONE) {
        return false;
    }
    if (compositingKnown && selectionNotifyEvent) {
        return compositing;
    }
    X11Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atoms.compositingManager), nullptr));
    compositing = owner && owner->owner != XCB_WINDOW_NONE;
    compositingKnown = true;
    return compositing;
}

namespace {

Image imageOf(std::unique_ptr<std::uint8_t[]> pixels, int width, int height) {
    return Image::fromSharedBgra(width, height, width * 4,
                                 std::shared_ptr<const std::uint8_t>(
                                     pixels.release(), std::default_delete<std::uint8_t[]>()));
}

}  // namespace

Image X11ScreenSource::State::readScreen(xcb_drawable_t drawable) {
    std::unique_ptr<std::uint8_t[]> pixels = reader->readAll(drawable, width, height);
    if (!pixels) {
        return {};
    }
    return imageOf(std::move(pixels), width, height);
}

// The root as it is on screen, with each box in `boxes` taken from `patches` instead: the
// server copies the screen once, as a plain grab does, plus only the boxes.
Image X11ScreenSource::State::readScreenPatched(xcb_drawable_t patches,
                                                const std::vector<xcb_rectangle_t>& boxes) {
    std::unique_ptr<std::uint8_t[]> pixels = reader->readAll(screen->root, width, height);
    if (!pixels) {
        return {};
    }
    const int stride = width * 4;
    for (const xcb_rectangle_t& box : boxes) {
        std::uint8_t* at = pixels.get() + static_cast<std::ptrdiff_t>(box.y) * stride + box.x * 4;
        if (!reader->read(patches, box.x, box.y, box.width, box.height, at, stride)) {
            return {};
        }
    }
    return imageOf(std::move(pixels), width, height);
}

// A round trip: once it returns, the server has carried out every request sent before.
bool X11ScreenSource::State::waitForServer() {
    X11Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return reply != nullptr;
}

// What the screen can be trusted with. A compositing manager repaints the screen after the
// windows change, so just after a window moved or went the screen may still show it (the app's
// own window too) where no window is listed: it is trusted again once a grab finds the windows
// where the one before found them. Then the whole background is taken anew, and since it may
// change wherever it shows, the grab counts as a change of the whole screen.
X11Compositor::Screen X11ScreenSource::State::screenForBackground(bool compositing) {
    if (!compositing) {
        return X11Compositor::Screen::Plain;
    }
    if (!damage || !windowsSettled) {
        backgroundBehind = true;
        return X11Compositor::Screen::Lagging;
    }
    if (backgroundBehind) {
        backgroundBehind = false;
        const xcb_rectangle_t all = wholeScreen();
        xcb_xfixes_set_region(connection, changedSinceGrab, 1, &all);
        partialChange = false;
    }
    return X11Compositor::Screen::Composited;
}

// The server draws the frame straight into memory shared with it; empty when no frame is free.
Image X11ScreenSource::State::composeShared(const std::vector<X11TopLevel>& listed,
                                            const std::vector<xcb_rectangle_t>& covered,
                                            const std::vector<xcb_rectangle_t>& leftOut,
                                            bool compositing) {
    const X11Compositor::Screen shown = screenForBackground(compositing);
    // With damage known, a frame only needs what changed since it was last drawn into.
    if (damage) {
        frames->addStale(changedSinceGrab);
    }
    X11SharedFramePool::Frame frame = frames->acquire(width, height);
    if (!frame.pixels) {
        return {};
    }
    const xcb_xfixes_region_t limit = damage ? frame.stale : 0;
    compositor->rememberBackground(covered, leftOut, width, height, limit, shown);
    if (compositing) {
        compositor->compose(listed, {wholeScreen()}, frame.picture, true, true, width, height,
                            limit);
    } else {
        // Without a compositing manager the screen shows every window as composed: only the
        // boxes of the windows left out need composing over the copy.
        compositor->copyScreen(frame.picture, width, height, limit);
        if (!leftOut.empty()) {
            compositor->compose(listed, leftOut, frame.picture, true, false, width, height, limit);
        }
    }
    xcb_xfixes_set_region(connection, frame.stale, 0, nullptr);
    if (!finishGrab(true)) {
        return {};
    }
    return Image::fromSharedBgra(width, height, width * 4, std::move(frame.pixels));
}

// The same pictures composed in a pixmap of the server's and read back through the connection.
Image X11ScreenSource::State::composeCopied(const std::vector<X11TopLevel>& listed,
                                            const std::vector<xcb_rectangle_t>& covered,
                                            const std::vector<xcb_rectangle_t>& leftOut,
                                            bool compositing) {
    const X11Compositor::Screen shown = screenForBackground(compositing);
    compositor->rememberBackground(covered, leftOut, width, height, 0, shown);
    if (!compositing && leftOut.empty()) {
        return readScreen(screen->root);
    }
    const xcb_pixmap_t target = compositor->ownTarget(width, height);
    if (compositing) {
        compositor->compose(listed, {wholeScreen()}, compositor->ownTargetPicture(), false, true,
                            width, height);
        return readScreen(target);
    }
    compositor->compose(listed, leftOut, compositor->ownTargetPicture(), false, false, width,
                        height);
    return readScreenPatched(target, leftOut);
}

X11ScreenSource::X11ScreenSource(const std::string& displayName, FrameMemory memory)
    : d_(std::make_unique<State>()) {
    d_->open(displayName, memory);
}

X11ScreenSource::~X11ScreenSource() {
    // These release server resources, so they go before the connection.
    d_->lastGrab = {};
    if (d_->changedSinceGrab) {
        xcb_xfixes_destroy_region(d_->connection, d_->changedSinceGrab);
    }
    if (d_->pointerBoxes) {
        xcb_xfixes_destroy_region(d_->connection, d_->pointerBoxes);
    }
    d_->pointer.reset();
    d_->damage.reset();
    d_->frames.reset();
    d_->compositor.reset();
    d_->windows.reset();
    d_->reader.reset();
    xcb_disconnect(d_->connection);
}

std::vector<WindowInfo> X11ScreenSource::windowList() {
    if (!d_->usable()) {
        return {};
    }
    d_->catchUp();
    const std::vector<X11TopLevel> windows = d_->windows->topLevels();
    const std::vector<X11WindowCache::Client> clients = d_->windows->clients();
    d_->justListed = true;
    std::vector<WindowInfo> list;
    list.reserve(windows.size());
    for (std::size_t i = windows.size(); i-- > 0;) {
        const X11TopLevel& window = windows[i];
        list.push_back(WindowInfo{
            .number = window.window,
            .layer = windowLayer(clients[i].properties, window.overrideRedirect),
            .ownerName = clients[i].ownerName,
            .ownerPid = clients[i].properties.pid,
            .bounds = RectF{static_cast<double>(window.x),
                            static_cast<double>(d_->height - window.y - window.outerHeight()),
                            static_cast<double>(window.outerWidth()),
                            static_cast<double>(window.outerHeight())},
            .sharingState = window.inputOnly ? 0 : 1,
            .name = clients[i].properties.title,
        });
    }
    return list;
}

Image X11ScreenSource::composedImage(const std::vector<std::uint64_t>& windowNumbers) {
    d_->lastChange = std::nullopt;
    if (!d_->usable()) {
        return {};
    }
    const xcb_window_t root = d_->screen->root;
    X11Pointer* pointer = d_->showPointer ? d_->pointer.get() : nullptr;
    if (pointer) {
        pointer->requestPlace();  // answered with the round trip below
    }
    if (!d_->compositor) {
        d_->processEvents();
        Image image = d_->readScreen(root);
        d_->drawPointer(image, pointer ? pointer->place() : X11Pointer::Place{});
        return image;
    }
    const std::unordered_set<std::uint64_t> wanted(windowNumbers.begin(), windowNumbers.end());
    std::vector<X11TopLevel> listed;
    std::vector<xcb_rectangle_t> leftOut;
    std::vector<xcb_rectangle_t> covered;  // where the background does not show
    for (const X11TopLevel& window : d_->topLevelsForGrab()) {
        if (window.inputOnly) {
            continue;  // never drawn
        }
        xcb_rectangle_t part;
        const bool onScreen = onScreenPart(window, d_->width, d_->height, &part);
        if (onScreen) {
            covered.push_back(part);
        }
        if (wanted.count(window.window)) {
            listed.push_back(window);
        } else if (onScreen) {
            leftOut.push_back(part);
        }
    }
    const bool compositing = d_->compositingManagerRuns();
    const X11Pointer::Place pointerPlace = pointer ? pointer->place() : X11Pointer::Place{};
    if (d_->lastGrabStillShows(listed, leftOut, compositing, pointerPlace)) {
        return d_->lastGrab;
    }
    d_->sceneChanged = false;
    Image image;
    if (d_->frames) {
        image = d_->composeShared(listed, covered, leftOut, compositing);
    }
    if (image.isEmpty()) {
        image = d_->composeCopied(listed, covered, leftOut, compositing);
        d_->finishGrab(false);  // read back through the connection: done already
    }
    d_->drawPointer(image, pointerPlace);
    if (d_->damage) {
        d_->lastGrab = image;
    }
    return image;
}

void X11ScreenSource::setShowsPointer(bool show) {
    d_->showPointer = show;
}

bool X11ScreenSource::canShowPointer() const {
    return d_->pointer != nullptr;
}

bool X11ScreenSource::compositingManagerRuns() {
    if (!d_->usable()) {
        return false;
    }
    d_->catchUp();  // a manager that just started or quit is known
    return d_->compositingManagerRuns();
}

std::optional<RectF> X11ScreenSource::changedInLastGrab() const {
    return d_->lastChange;
}

SizeF X11ScreenSource::screenSize() const {
    return {static_cast<double>(d_->width), static_cast<double>(d_->height)};
}

ScreenReason X11ScreenSource::unavailableReason() const {
    if (!d_->reason.empty()) {
        return d_->reason;
    }
    if (xcb_connection_has_error(d_->connection)) {
        return {"IDD_SCREEN_X11_LOST"};
    }
    return {};
}

bool X11ScreenSource::canLeaveWindowsOut() const {
    return d_->compositor != nullptr;
}

bool X11ScreenSource::deliversChangeRegions() const {
    return d_->damage != nullptr;
}

bool X11ScreenSource::usesSharedMemory() const {
    return d_->reader && d_->reader->usesSharedMemory();
}

bool X11ScreenSource::drawsIntoSharedFrames() const {
    return d_->frames != nullptr;
}

int X11ScreenSource::sharedFrameCount() const {
    return d_->frames ? d_->frames->frameCount() : 0;
}

}  // namespace platform
