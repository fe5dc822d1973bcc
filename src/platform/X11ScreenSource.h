#pragma once

#include <memory>
#include <string>

#include "platform/ScreenSource.h"

namespace platform {

// The screen source of an X11 session, on its own xcb connection.
//
// Windows are the viewable children of the root in stacking order; under a reparenting window
// manager the frame is what is listed and composed, and the client inside it (found by WM_STATE)
// names the owner: WM_CLASS class, else /proc/PID/comm, the pid coming from _NET_WM_PID.
// InputOnly windows are listed with sharing state 0.
//
// Grabs: when no window left out covers any of the screen, and no compositing manager runs, the
// screen itself is read (MIT-SHM when possible). Otherwise the screen is copied and the areas
// under the left-out windows are composed anew from the background and the listed windows; with
// a compositing manager the whole screen is composed. Without Composite every grab is the plain
// screen, so left-out windows show; this is logged once.
class X11ScreenSource : public ScreenSource {
  public:
    // Connects to `displayName`, or to $DISPLAY when it is empty.
    explicit X11ScreenSource(const std::string& displayName = {});
    ~X11ScreenSource() override;
    X11ScreenSource(const X11ScreenSource&) = delete;
    X11ScreenSource& operator=(const X11ScreenSource&) = delete;

    std::vector<WindowInfo> windowList() override;
    Image composedImage(const std::vector<std::uint64_t>& windowNumbers) override;
    SizeF screenSize() const override;
    std::string unavailableReason() const override;

    // False when the server cannot compose windows: grabs then show every window. Main thread.
    bool canLeaveWindowsOut() const;
    // True when grabs are read through shared memory. Main thread.
    bool usesSharedMemory() const;

  private:
    struct State;
    std::unique_ptr<State> d_;
};

}  // namespace platform
