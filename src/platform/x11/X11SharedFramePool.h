#pragma once

#include <cstdint>
#include <memory>

#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace platform {

// Screen-sized frames in shared memory that the X server draws into directly, each a depth-32
// MIT-SHM pixmap with a Render picture, so a grab reaches the app without a copy. A frame handed
// out is never drawn into again until the last holder of its pixels lets go; then it returns to
// the pool. At most a few frames' worth of memory is kept.
//
// Main thread only, except that the pixels handed out may be released on any thread, also after
// the pool itself is gone.
class X11SharedFramePool {
  public:
    // Null when the server cannot share pixmaps with this process in BGRA order (no MIT-SHM
    // pixmaps, another byte order, no 32-bit pixmaps, no ARGB picture format).
    static std::unique_ptr<X11SharedFramePool> create(xcb_connection_t* connection,
                                                      xcb_window_t root,
                                                      xcb_render_pictformat_t argbFormat);
    ~X11SharedFramePool();
    X11SharedFramePool(const X11SharedFramePool&) = delete;
    X11SharedFramePool& operator=(const X11SharedFramePool&) = delete;

    struct Frame {
        xcb_render_picture_t picture = 0;  // draw here, then wait for the server
        // Where the frame's pixels may differ from the screen now (server side): all of it for
        // a new frame. The caller redraws what it must and empties the region.
        xcb_xfixes_region_t stale = 0;
        // Rows of width * 4 bytes; dropping the last copy returns the frame to the pool.
        std::shared_ptr<const std::uint8_t> pixels;
    };
    // A frame nobody holds, or a new one; an empty Frame when the pool is full or the server
    // refuses the memory (from then on every call says so).
    Frame acquire(int width, int height);

    // Frames alive now, held or free.
    int frameCount() const;

    // Adds `changed` (server side, root coordinates) to the stale region of every frame, held
    // or free, so each knows what to redraw when it is drawn into next.
    void addStale(xcb_xfixes_region_t changed);

  private:
    struct Control;
    X11SharedFramePool(xcb_connection_t* connection, xcb_window_t root,
                       xcb_render_pictformat_t argbFormat);
    Frame lend(std::size_t index);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_render_pictformat_t argbFormat_;
    std::shared_ptr<Control> control_;
    bool refused_ = false;
};

}  // namespace platform
