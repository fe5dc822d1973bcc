#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/ScreenReason.h"

namespace platform {

// What the window server tells about one top-level window that is on screen.
struct WindowInfo {
    std::uint64_t number = 0;    // the window's id; what composedImage() takes
    std::int64_t layer = 0;      // 0 normal; negative below, positive above normal windows
    std::string ownerName = {};  // empty when the owner has no name
    std::int64_t ownerPid = 0;   // 0 when the owner's process is unknown
    RectF bounds = {};           // outer frame, lower-left screen origin, y up, in pixels
    int sharingState = 1;        // 0 when the window's contents cannot be read
    std::string name = {};       // the window title, for diagnostics only
    friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

// Told on the main thread when a source whose availability can change starts or stops working.
class ScreenSourceListener {
  public:
    virtual ~ScreenSourceListener() = default;
    // Grabs now give pictures; unavailableReason() is empty.
    virtual void screenSourceBecameAvailable() = 0;
    // Grabs give nothing new any more; `reason` is what the user is told (also what
    // unavailableReason() says now).
    virtual void screenSourceStopped(const ScreenReason& reason) = 0;
};

// Whether grabs give pictures now: Pending while the desktop is still asked (the user may be
// looking at its sharing dialog), Unavailable when it refused, ended or cannot.
enum class SourceAvailability { Available, Pending, Unavailable };

// The window server as the capture tick sees it: the windows on screen, and one image composed of
// exactly the windows it is given. Every method must be called on the thread that created the
// object (the main thread); none is thread-safe.
class ScreenSource {
  public:
    virtual ~ScreenSource() = default;

    // The windows on screen, frontmost first (the stacking order read from the top), each listed
    // once. Main thread only.
    virtual std::vector<WindowInfo> windowList() = 0;

    // One screen-sized image in pixels of exactly the given windows over the desktop background,
    // stacked as they are on screen now whatever the order of `windowNumbers`; numbers of windows
    // that have gone are ignored. Alpha is opaque. Empty when the grab fails. Main thread only.
    virtual Image composedImage(const std::vector<std::uint64_t>& windowNumbers) = 0;

    // Where the last composedImage() may differ from the one before it, in its pixels (x from
    // the left, y the row from the top); an empty rectangle when it is the same picture, nothing
    // when that is not known. Main thread only.
    virtual std::optional<RectF> changedInLastGrab() const { return std::nullopt; }

    // The size of the whole screen (all monitors) in pixels: the size of its grabs. The app lays
    // out its windows by Qt's screen instead. Main thread only.
    virtual SizeF screenSize() const = 0;

    // True when a compositing manager blends windows with what is beneath them. Main thread.
    virtual bool compositingManagerRuns() { return false; }

    // Empty while capture works; otherwise what the user is told of why it cannot.
    // Main thread only.
    virtual ScreenReason unavailableReason() const { return {}; }

    // Available exactly when unavailableReason() is empty, unless the source is still waiting
    // for the desktop (then the reason says so). Main thread only.
    virtual SourceAvailability availability() const {
        return unavailableReason().empty() ? SourceAvailability::Available
                                           : SourceAvailability::Unavailable;
    }

    // What the source can do, so the controller need not know which one it has. Main thread.
    // False when grabs show every window, the app's own too, whatever the list given.
    virtual bool canLeaveOwnWindowsOut() const { return true; }
    // True when the source may start or stop working after start-up (a share the desktop can
    // grant, refuse or end); the listener hears of it.
    virtual bool availabilityCanChange() const { return false; }
    // True when changedInLastGrab() says where grabs changed rather than always "not known".
    virtual bool deliversChangeRegions() const { return false; }
    // True when the source lists the windows on screen; false when windowList() is always empty.
    virtual bool listsWindows() const { return true; }

    // The screen's size in points (logical units of the desktop); the pixel size divided by the
    // output's scale. Main thread only.
    virtual SizeF screenSizeInPoints() const { return screenSize(); }

    // Whether grabs show the pointer where it is. Where the desktop shares the screen this takes
    // effect with the next share. Main thread only.
    virtual void setShowsPointer(bool show) { (void)show; }
    // False when grabs can never show the pointer.
    virtual bool canShowPointer() const { return false; }

    // Who hears of availability changes; null for nobody. Not owned. Main thread only.
    virtual void setListener(ScreenSourceListener* listener) { (void)listener; }
    // Asks the desktop again after a refusal or an ended share; does nothing where availability
    // cannot change. Main thread only.
    virtual void askAgain() {}
};

}  // namespace platform
