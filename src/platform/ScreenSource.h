#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"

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

    // Empty while capture works; otherwise a sentence for the user saying why it cannot.
    // Main thread only.
    virtual std::string unavailableReason() const { return {}; }
};

}  // namespace platform
