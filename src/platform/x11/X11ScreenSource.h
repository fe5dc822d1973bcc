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
// Grabs: without a compositing manager the screen is copied and only the areas under the
// left-out windows are composed anew from the background and the listed windows; with one the
// whole screen is composed. Where the server can, it draws the frame straight into memory shared
// with the app (a small pool of MIT-SHM pixmaps), so no pixel is copied on this side; else the
// frame is read back (MIT-SHM when possible). Without Composite every grab is the plain screen,
// so left-out windows show; this is logged once.
class X11ScreenSource : public ScreenSource {
  public:
    enum class FrameMemory {
        SharedWithServer,  // when the server offers shared pixmaps
        Copied,            // always read back
    };

    // Connects to `displayName`, or to $DISPLAY when it is empty.
    explicit X11ScreenSource(const std::string& displayName = {},
                             FrameMemory memory = FrameMemory::SharedWithServer);
    ~X11ScreenSource() override;
    X11ScreenSource(const X11ScreenSource&) = delete;
    X11ScreenSource& operator=(const X11ScreenSource&) = delete;

    std::vector<WindowInfo> windowList() override;
    Image composedImage(const std::vector<std::uint64_t>& windowNumbers) override;
    SizeF screenSize() const override;
    std::optional<RectF> changedInLastGrab() const override;
    bool compositingManagerRuns() override;
    ScreenReason unavailableReason() const override;
    bool canLeaveOwnWindowsOut() const override { return canLeaveWindowsOut(); }
    bool deliversChangeRegions() const override;
    void setShowsPointer(bool show) override;
    bool canShowPointer() const override;

    // False when the server cannot compose windows: grabs then show every window. Main thread.
    bool canLeaveWindowsOut() const;
    // True when grabs are read through shared memory. Main thread.
    bool usesSharedMemory() const;
    // True when the server draws grabs into shared frames; how many such frames exist now.
    bool drawsIntoSharedFrames() const;
    int sharedFrameCount() const;

  private:
    struct State;
    std::unique_ptr<State> d_;
};

}  // namespace platform
