#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <QProcess>

#include "platform/Image.h"

namespace x11test {

struct WindowSpec {
    int x = 0;
    int y = 0;  // top-left, root coordinates
    int width = 100;
    int height = 100;
    std::uint32_t colour = 0xff0000;  // 0xRRGGBB, or 0xAARRGGBB premultiplied for ARGB windows
    int border = 0;
    std::uint32_t borderColour = 0;
    bool overrideRedirect = true;  // placed exactly, whatever window manager runs
    bool argb = false;
    bool inputOnly = false;
    std::string wmClass = {};  // class part; the instance is "x11test"
    bool setPid = true;
    std::vector<xcb_rectangle_t> shape =
        {};  // bounding shape relative to the outer corner; empty: none
};

// A client connection that makes solid-coloured windows for the tests.
class TestClient {
  public:
    explicit TestClient(const std::string& display);
    ~TestClient();
    bool ok() const { return ok_; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t root() const { return screen_->root; }
    int screenHeight() const { return screen_->height_in_pixels; }

    // Creates and maps the window; it is on top of the stack.
    xcb_window_t create(const WindowSpec& wanted);
    void destroy(xcb_window_t window);
    void setWmClass(xcb_window_t window, const std::string& className);
    // Marks the window as a managed client, as a window manager does.
    void setWmState(xcb_window_t window);
    // Moves the window into `parent` (as a window manager frames a client) and maps it.
    void reparent(xcb_window_t window, xcb_window_t parent, int x, int y);
    void raise(xcb_window_t window);
    // Sets the window's bounding shape (relative to its inside corner).
    void reshape(xcb_window_t window, const std::vector<xcb_rectangle_t>& shape);
    // Fills the whole window with `colour` (0xRRGGBB), hidden parts included.
    void paint(xcb_window_t window, std::uint32_t colour);
    // Returns once the server has carried out every request sent so far.
    void settle();
    // Waits until the window (or, under a window manager, its frame) is viewable.
    bool waitViewable(xcb_window_t window);
    // The child of the root that holds `window` (its frame under a reparenting manager).
    xcb_window_t topLevelOf(xcb_window_t window);
    // Sets _XROOTPMAP_ID and the root background to a pixmap filled with `colour`.
    void setWallpaper(std::uint32_t colour);
    // Paints the root with a solid `colour` (0xRRGGBB), as xsetroot does: no wallpaper property.
    void setSolidBackground(std::uint32_t colour);
    // Claims _NET_WM_CM_S0 as a compositing manager would.
    void claimCompositingManager();
    // The screen as shown, read with plain GetImage on this connection.
    platform::Image grabRoot();

  private:
    xcb_visualid_t argbVisual();
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    bool ok_ = false;
    xcb_colormap_t argbColormap_ = 0;
    std::vector<xcb_window_t> windows_;
};

// A private Xvfb (and optionally openbox) for tests that change server-wide state.
class PrivateServer {
  public:
    explicit PrivateServer(const QStringList& extraArguments = {});
    ~PrivateServer();
    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    std::string failure() const { return failure_; }

  private:
    bool startXvfb(const QStringList& extraArguments);
    QProcess xvfb_;
    std::string display_;
    std::string failure_;
};

// The display the tests run on, or empty (the caller skips) when it is unset or unreachable.
std::string usableDisplay();

// BGRA pixel at x, y (top-left origin) as 0xAARRGGBB.
std::uint32_t pixelAt(const platform::Image& image, int x, int y);
// Whether every pixel of the area has `rgb` (alpha ignored).
bool areaHas(const platform::Image& image, int x, int y, int width, int height, std::uint32_t rgb);

}  // namespace x11test
