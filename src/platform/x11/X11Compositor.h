#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11TopLevels.h"

namespace platform {

// Composes chosen top-level windows from their Composite pixmaps with Render, clipped to their
// bounding shapes, over the desktop background, into a screen-sized picture.
// It keeps one named pixmap per window and names it anew after the window is mapped, unmapped,
// resized, reparented or destroyed (fed through noteEvent). Errors from windows that vanish
// meanwhile only make those windows missing. Main thread only.
class X11Compositor {
  public:
    // Null, with `whyNot` set, when the server lacks Composite 0.2, Render 0.6 or XFixes 2.
    static std::unique_ptr<X11Compositor> create(xcb_connection_t* connection, xcb_screen_t* screen,
                                                 const X11Atoms& atoms, std::string* whyNot);
    ~X11Compositor();
    X11Compositor(const X11Compositor&) = delete;
    X11Compositor& operator=(const X11Compositor&) = delete;

    // Drops the pixmap of a window whose contents or size the event says have changed, and the
    // wallpaper when the root's wallpaper property changes (the caller watches the root's
    // properties).
    void noteEvent(const xcb_generic_event_t* event);

    // The screen as shown into `target`, which covers it; only inside `limit` unless that is 0.
    void copyScreen(xcb_render_picture_t target, int screenWidth, int screenHeight,
                    xcb_xfixes_region_t limit = 0);

    // Draws, inside `areas` (root coordinates), the background and then `windowsBottomToTop`
    // into `target`; outside `areas` the target is left as it is. `blendAlpha` blends ARGB
    // windows (as a compositing manager shows them) instead of copying them (as a server
    // without one shows them). With `targetHasAlpha` what is drawn is left opaque. A `limit`
    // other than 0 narrows the areas further. Each pixel is drawn once, from what shows there:
    // the background and windows beneath opaque ones are not drawn where those cover them.
    void compose(const std::vector<X11TopLevel>& windowsBottomToTop,
                 const std::vector<xcb_rectangle_t>& areas, xcb_render_picture_t target,
                 bool targetHasAlpha, bool blendAlpha, int screenWidth, int screenHeight,
                 xcb_xfixes_region_t limit = 0);

    // For a root without a wallpaper property: remembers what the screen shows outside
    // `covered` (root coordinates: every window's box), only inside `limit` unless that is 0.
    // compose() draws the background from it, so the part behind a window left out shows the
    // background as it last looked there instead of black. A screen `Composited` by a
    // compositing manager may lag behind the windows, and the root's own background may not be
    // what it shows: the remembered background starts as the screen with the boxes of the
    // windows `leftOut` black, and with `Lagging` (the windows just changed) nothing is taken
    // from the screen.
    enum class Screen { Plain, Composited, Lagging };
    void rememberBackground(const std::vector<xcb_rectangle_t>& covered,
                            const std::vector<xcb_rectangle_t>& leftOut, int screenWidth,
                            int screenHeight, xcb_xfixes_region_t limit = 0,
                            Screen screen = Screen::Plain);

    // A screen-sized pixmap of the root's depth owned by the compositor, with its picture, for
    // servers that cannot draw into shared memory.
    xcb_pixmap_t ownTarget(int screenWidth, int screenHeight);
    xcb_render_picture_t ownTargetPicture() const { return targetPicture_; }

    // The 32-bit ARGB picture format; 0 when the server has none.
    xcb_render_pictformat_t argbFormat() const;

  private:
    struct WindowPicture {
        xcb_pixmap_t pixmap = 0;
        xcb_render_picture_t picture = 0;
        int width = 0;
        int height = 0;
        int border = 0;
    };

    X11Compositor(xcb_connection_t* connection, xcb_screen_t* screen, const X11Atoms& atoms);
    bool loadFormats();
    xcb_render_pictformat_t formatForVisual(xcb_visualid_t visual) const;
    void ensureTarget(int width, int height);
    xcb_render_picture_t backgroundPicture(bool* hasAlpha);
    void ensureBackdrop(int width, int height, bool fromRoot,
                        const std::vector<xcb_rectangle_t>& unseen);
    void paintBackdropFromRoot(int width, int height);
    xcb_render_picture_t windowPicture(const X11TopLevel& window);
    void dropWindow(xcb_window_t window);
    void dropUnused(const std::vector<X11TopLevel>& windows);
    struct WindowPart {
        xcb_render_picture_t picture = 0;
        xcb_xfixes_region_t region = 0;  // where the window shows
    };
    std::vector<WindowPart> visibleParts(const std::vector<X11TopLevel>& windowsBottomToTop,
                                         xcb_xfixes_region_t uncovered, bool blendAlpha);
    void drawBackground(xcb_render_picture_t target, bool targetHasAlpha, int screenWidth,
                        int screenHeight);
    void composeWindow(const X11TopLevel& window, xcb_render_picture_t picture,
                       xcb_xfixes_region_t part, xcb_render_picture_t target, bool targetHasAlpha,
                       bool blendAlpha);

    xcb_connection_t* connection_;
    xcb_screen_t* screen_;
    X11Atoms atoms_;
    std::map<xcb_visualid_t, xcb_render_pictformat_t> visualFormats_;
    std::map<int, xcb_render_pictformat_t> depthFormats_;  // for pixmaps without a visual
    xcb_render_pictformat_t rootFormat_ = 0;
    xcb_render_picture_t rootPicture_ = 0;  // the screen as shown, children included
    xcb_pixmap_t target_ = 0;
    xcb_render_picture_t targetPicture_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    xcb_pixmap_t wallpaper_ = 0;  // the _XROOTPMAP_ID pixmap the picture was made for
    xcb_render_picture_t wallpaperPicture_ = 0;
    bool wallpaperHasAlpha_ = false;
    bool wallpaperKnown_ = false;  // the root's wallpaper property was read and has not changed
    // The root's background as first painted, then as last seen where no window covered it.
    xcb_pixmap_t backdrop_ = 0;
    xcb_render_picture_t backdropPicture_ = 0;
    int backdropWidth_ = 0;
    int backdropHeight_ = 0;
    std::map<xcb_window_t, WindowPicture> windows_;
};

}  // namespace platform
