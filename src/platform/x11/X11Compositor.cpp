#include "platform/x11/X11Compositor.h"

#include <xcb/composite.h>
#include <xcb/shape.h>

#include <algorithm>
#include <set>

#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

bool extensionPresent(xcb_connection_t* connection, xcb_extension_t* extension) {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, extension);
    return data && data->present;
}

bool negotiateVersions(xcb_connection_t* connection, std::string* whyNot) {
    if (!extensionPresent(connection, &xcb_composite_id)) {
        *whyNot = "the X server has no Composite extension";
        return false;
    }
    if (!extensionPresent(connection, &xcb_render_id) ||
        !extensionPresent(connection, &xcb_xfixes_id)) {
        *whyNot = "the X server lacks the Render or XFixes extension";
        return false;
    }
    auto composite = xcb_composite_query_version(connection, 0, 4);
    auto render = xcb_render_query_version(connection, 0, 11);
    auto xfixes = xcb_xfixes_query_version(connection, 5, 0);
    X11Reply<xcb_composite_query_version_reply_t> compositeReply(
        xcb_composite_query_version_reply(connection, composite, nullptr));
    X11Reply<xcb_render_query_version_reply_t> renderReply(
        xcb_render_query_version_reply(connection, render, nullptr));
    X11Reply<xcb_xfixes_query_version_reply_t> xfixesReply(
        xcb_xfixes_query_version_reply(connection, xfixes, nullptr));
    const bool compositeOk =
        compositeReply && (compositeReply->major_version > 0 || compositeReply->minor_version >= 2);
    const bool renderOk =
        renderReply && (renderReply->major_version > 0 || renderReply->minor_version >= 6);
    const bool xfixesOk = xfixesReply && xfixesReply->major_version >= 2;
    if (!compositeOk || !renderOk || !xfixesOk) {
        *whyNot = "the X server's Composite, Render or XFixes extension is too old";
        return false;
    }
    return true;
}

xcb_window_t eventWindow(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        case XCB_UNMAP_NOTIFY:
            return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
        case XCB_DESTROY_NOTIFY:
            return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        case XCB_REPARENT_NOTIFY:
            return reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        default:
            return XCB_WINDOW_NONE;
    }
}

}  // namespace

std::unique_ptr<X11Compositor> X11Compositor::create(xcb_connection_t* connection,
                                                     xcb_screen_t* screen, const X11Atoms& atoms,
                                                     std::string* whyNot) {
    if (!negotiateVersions(connection, whyNot)) {
        return nullptr;
    }
    std::unique_ptr<X11Compositor> compositor(new X11Compositor(connection, screen, atoms));
    if (!compositor->loadFormats()) {
        *whyNot = "Render offers no picture format for the screen";
        return nullptr;
    }
    // Automatic redirection keeps the server painting the screen itself, so nothing on screen
    // changes, while every top-level window gets a pixmap that can be named and composed.
    xcb_composite_redirect_subwindows(connection, screen->root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    const std::uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    compositor->rootPicture_ = xcb_generate_id(connection);
    xcb_render_create_picture(connection, compositor->rootPicture_, screen->root,
                              compositor->rootFormat_, XCB_RENDER_CP_SUBWINDOW_MODE,
                              &includeInferiors);
    return compositor;
}

X11Compositor::X11Compositor(xcb_connection_t* connection, xcb_screen_t* screen,
                             const X11Atoms& atoms)
    : connection_(connection), screen_(screen), atoms_(atoms) {}

X11Compositor::~X11Compositor() {
    for (const auto& [window, entry] : windows_) {
        xcb_render_free_picture(connection_, entry.picture);
        xcb_free_pixmap(connection_, entry.pixmap);
    }
    if (wallpaperPicture_) {
        xcb_render_free_picture(connection_, wallpaperPicture_);
    }
    if (targetPicture_) {
        xcb_render_free_picture(connection_, targetPicture_);
        xcb_free_pixmap(connection_, target_);
    }
    if (backdropPicture_) {
        xcb_render_free_picture(connection_, backdropPicture_);
        xcb_free_pixmap(connection_, backdrop_);
    }
    if (rootPicture_) {
        xcb_render_free_picture(connection_, rootPicture_);
    }
    xcb_composite_unredirect_subwindows(connection_, screen_->root,
                                        XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(connection_);
}

bool X11Compositor::loadFormats() {
    X11Reply<xcb_render_query_pict_formats_reply_t> reply(xcb_render_query_pict_formats_reply(
        connection_, xcb_render_query_pict_formats(connection_), nullptr));
    if (!reply) {
        return false;
    }
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(reply.get()); screens.rem;
         xcb_render_pictscreen_next(&screens)) {
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths)) {
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals)) {
                visualFormats_[visuals.data->visual] = visuals.data->format;
            }
        }
    }
    for (auto formats = xcb_render_query_pict_formats_formats_iterator(reply.get()); formats.rem;
         xcb_render_pictforminfo_next(&formats)) {
        const xcb_render_pictforminfo_t& info = *formats.data;
        const bool rgb = info.type == XCB_RENDER_PICT_TYPE_DIRECT && info.direct.red_mask == 0xff &&
                         info.direct.red_shift == 16 && info.direct.blue_shift == 0;
        const bool alphaMatches =
            info.depth == 32 ? info.direct.alpha_mask == 0xff : info.direct.alpha_mask == 0;
        if (rgb && alphaMatches && (info.depth == 24 || info.depth == 32)) {
            depthFormats_.emplace(info.depth, info.id);
        }
    }
    rootFormat_ = formatForVisual(screen_->root_visual);
    return rootFormat_ != 0;
}

xcb_render_pictformat_t X11Compositor::formatForVisual(xcb_visualid_t visual) const {
    auto found = visualFormats_.find(visual);
    return found == visualFormats_.end() ? 0 : found->second;
}

void X11Compositor::noteEvent(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == screen_->root &&
            (property->atom == atoms_.xrootpmapId || property->atom == atoms_.esetrootPmapId)) {
            wallpaperKnown_ = false;
        }
        return;
    }
    if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        auto found = windows_.find(configure->window);
        if (found != windows_.end() &&
            (found->second.width != configure->width || found->second.height != configure->height ||
             found->second.border != configure->border_width)) {
            dropWindow(configure->window);
        }
        return;
    }
    if (xcb_window_t window = eventWindow(event)) {
        dropWindow(window);
    }
}

void X11Compositor::dropWindow(xcb_window_t window) {
    auto found = windows_.find(window);
    if (found == windows_.end()) {
        return;
    }
    xcb_render_free_picture(connection_, found->second.picture);
    xcb_free_pixmap(connection_, found->second.pixmap);
    windows_.erase(found);
}

void X11Compositor::dropUnused(const std::vector<X11TopLevel>& windows) {
    std::set<xcb_window_t> used;
    for (const X11TopLevel& window : windows) {
        used.insert(window.window);
    }
    std::vector<xcb_window_t> unused;
    for (const auto& [window, entry] : windows_) {
        if (!used.count(window)) {
            unused.push_back(window);
        }
    }
    for (xcb_window_t window : unused) {
        dropWindow(window);
    }
}

xcb_pixmap_t X11Compositor::ownTarget(int width, int height) {
    if (targetPicture_ && targetWidth_ == width && targetHeight_ == height) {
        return target_;
    }
    if (targetPicture_) {
        xcb_render_free_picture(connection_, targetPicture_);
        xcb_free_pixmap(connection_, target_);
    }
    target_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen_->root_depth, target_, screen_->root, width, height);
    targetPicture_ = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, targetPicture_, target_, rootFormat_, 0, nullptr);
    targetWidth_ = width;
    targetHeight_ = height;
    return target_;
}

void X11Compositor::ensureBackdrop(int width, int height, bool fromRoot,
                                   const std::vector<xcb_rectangle_t>& unseen) {
    if (backdropPicture_ && backdropWidth_ == width && backdropHeight_ == height) {
        return;
    }
    if (backdropPicture_) {
        xcb_render_free_picture(connection_, backdropPicture_);
        xcb_free_pixmap(connection_, backdrop_);
    }
    backdrop_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen_->root_depth, backdrop_, screen_->root, width, height);
    backdropPicture_ = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, backdropPicture_, backdrop_, rootFormat_, 0, nullptr);
    backdropWidth_ = width;
    backdropHeight_ = height;
    if (fromRoot) {
        paintBackdropFromRoot(width, height);
        return;
    }
    // The screen as it is, the closest there is to what shows between and through the windows
    // (outside a shape, under a shadow), except where `unseen` hides it: that starts black.
    xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, rootPicture_, XCB_RENDER_PICTURE_NONE,
                         backdropPicture_, 0, 0, 0, 0, 0, 0, static_cast<std::uint16_t>(width),
                         static_cast<std::uint16_t>(height));
    if (!unseen.empty()) {
        const xcb_render_color_t black{0, 0, 0, 0xffff};
        xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, backdropPicture_, black,
                                   unseen.size(), unseen.data());
    }
}

// The root's own background, also where windows cover it: a window at the bottom of the stack
// whose background is its parent's gets it painted by the server, and looks like the bare root
// for the moment it is mapped.
void X11Compositor::paintBackdropFromRoot(int width, int height) {
    const xcb_window_t probe = xcb_generate_id(connection_);
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, screen_->root, 0, 0,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    const std::uint32_t bottom = XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection_, probe, XCB_CONFIG_WINDOW_STACK_MODE, &bottom);
    xcb_map_window(connection_, probe);
    const xcb_render_picture_t picture = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, picture, probe, rootFormat_, 0, nullptr);
    xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, picture, XCB_RENDER_PICTURE_NONE,
                         backdropPicture_, 0, 0, 0, 0, 0, 0, static_cast<std::uint16_t>(width),
                         static_cast<std::uint16_t>(height));
    xcb_render_free_picture(connection_, picture);
    xcb_destroy_window(connection_, probe);
}

void X11Compositor::rememberBackground(const std::vector<xcb_rectangle_t>& covered,
                                       const std::vector<xcb_rectangle_t>& leftOut, int screenWidth,
                                       int screenHeight, xcb_xfixes_region_t limit, Screen screen) {
    bool hasAlpha = false;
    if (backgroundPicture(&hasAlpha)) {
        return;  // the wallpaper is drawn instead
    }
    // A new window under a compositing manager starts as a copy of the screen, the app's own
    // window included, so the root's background cannot be probed through one.
    ensureBackdrop(screenWidth, screenHeight, screen == Screen::Plain, leftOut);
    if (screen == Screen::Lagging) {
        return;
    }
    const xcb_rectangle_t all{0, 0, static_cast<std::uint16_t>(screenWidth),
                              static_cast<std::uint16_t>(screenHeight)};
    const xcb_xfixes_region_t visible = xcb_generate_id(connection_);
    xcb_xfixes_create_region(connection_, visible, 1, &all);
    const xcb_xfixes_region_t windows = xcb_generate_id(connection_);
    xcb_xfixes_create_region(connection_, windows, covered.size(), covered.data());
    xcb_xfixes_subtract_region(connection_, visible, windows, visible);
    if (limit) {
        xcb_xfixes_intersect_region(connection_, visible, limit, visible);
    }
    xcb_xfixes_set_picture_clip_region(connection_, backdropPicture_, visible, 0, 0);
    xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, rootPicture_, XCB_RENDER_PICTURE_NONE,
                         backdropPicture_, 0, 0, 0, 0, 0, 0, all.width, all.height);
    const std::uint32_t noClip = XCB_NONE;
    xcb_render_change_picture(connection_, backdropPicture_, XCB_RENDER_CP_CLIP_MASK, &noClip);
    xcb_xfixes_destroy_region(connection_, windows);
    xcb_xfixes_destroy_region(connection_, visible);
}

xcb_render_pictformat_t X11Compositor::argbFormat() const {
    auto found = depthFormats_.find(32);
    return found == depthFormats_.end() ? 0 : found->second;
}

// The wallpaper a desktop set with _XROOTPMAP_ID (or the older ESETROOT_PMAP_ID); 0 for none.
xcb_render_picture_t X11Compositor::backgroundPicture(bool* hasAlpha) {
    if (wallpaperKnown_) {
        *hasAlpha = wallpaperHasAlpha_;
        return wallpaperPicture_;
    }
    wallpaperKnown_ = true;  // until the root says the property changed
    xcb_pixmap_t pixmap = 0;
    const xcb_atom_t properties[] = {atoms_.xrootpmapId, atoms_.esetrootPmapId};
    xcb_get_property_cookie_t cookies[2];
    for (int i = 0; i < 2; ++i) {
        if (properties[i] != XCB_ATOM_NONE) {
            cookies[i] = xcb_get_property(connection_, 0, screen_->root, properties[i],
                                          XCB_ATOM_PIXMAP, 0, 1);
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (properties[i] == XCB_ATOM_NONE) {
            continue;
        }
        X11Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_, cookies[i], nullptr));
        if (!pixmap && reply && reply->format == 32 &&
            xcb_get_property_value_length(reply.get()) >= 4) {
            pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
        }
    }
    if (pixmap == wallpaper_) {
        *hasAlpha = wallpaperHasAlpha_;
        return wallpaperPicture_;
    }
    if (wallpaperPicture_) {
        xcb_render_free_picture(connection_, wallpaperPicture_);
        wallpaperPicture_ = 0;
    }
    wallpaper_ = pixmap;
    if (!pixmap) {
        return 0;
    }
    X11Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, pixmap), nullptr));
    if (!geometry) {
        return 0;  // a stale id: the setter freed it
    }
    auto format = geometry->depth == screen_->root_depth ? rootFormat_ : 0;
    if (!format) {
        auto byDepth = depthFormats_.find(geometry->depth);
        format = byDepth == depthFormats_.end() ? 0 : byDepth->second;
    }
    if (!format) {
        return 0;
    }
    // The root tiles its background, so does the copy.
    const std::uint32_t repeat = XCB_RENDER_REPEAT_NORMAL;
    wallpaperPicture_ = xcb_generate_id(connection_);
    X11Reply<xcb_generic_error_t> error(xcb_request_check(
        connection_, xcb_render_create_picture_checked(connection_, wallpaperPicture_, pixmap,
                                                       format, XCB_RENDER_CP_REPEAT, &repeat)));
    if (error) {
        wallpaperPicture_ = 0;
    }
    wallpaperHasAlpha_ = geometry->depth == 32;
    *hasAlpha = wallpaperHasAlpha_;
    return wallpaperPicture_;
}

xcb_render_picture_t X11Compositor::windowPicture(const X11TopLevel& window) {
    auto found = windows_.find(window.window);
    if (found != windows_.end()) {
        return found->second.picture;
    }
    const xcb_render_pictformat_t format = formatForVisual(window.visual);
    if (!format) {
        return 0;
    }
    WindowPicture entry{.pixmap = xcb_generate_id(connection_),
                        .picture = 0,
                        .width = window.width,
                        .height = window.height,
                        .border = window.border};
    X11Reply<xcb_generic_error_t> error(xcb_request_check(
        connection_,
        xcb_composite_name_window_pixmap_checked(connection_, window.window, entry.pixmap)));
    if (error) {
        return 0;  // unmapped or destroyed since it was listed
    }
    entry.picture = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, entry.picture, entry.pixmap, format, 0, nullptr);
    windows_[window.window] = entry;
    return entry.picture;
}

namespace {

// Saturates the alpha of what `target` shows inside its clip, leaving the colours: an ARGB
// source copied into a picture with alpha keeps its own, which the screen never shows.
void makeOpaqueWithin(xcb_connection_t* connection, xcb_render_picture_t target,
                      const xcb_rectangle_t& box) {
    const xcb_render_color_t alphaOnly{0, 0, 0, 0xffff};
    xcb_render_fill_rectangles(connection, XCB_RENDER_PICT_OP_ADD, target, alphaOnly, 1, &box);
}

}  // namespace

// Draws `window` inside `part`, the region where it shows (which visibleParts works out).
void X11Compositor::composeWindow(const X11TopLevel& window, xcb_render_picture_t picture,
                                  xcb_xfixes_region_t part, xcb_render_picture_t target,
                                  bool targetHasAlpha, bool blendAlpha) {
    xcb_xfixes_set_picture_clip_region(connection_, target, part, 0, 0);
    const bool hasAlpha = window.depth == 32;
    const bool blend = blendAlpha && hasAlpha;
    const auto outerWidth = static_cast<std::uint16_t>(window.outerWidth());
    const auto outerHeight = static_cast<std::uint16_t>(window.outerHeight());
    xcb_render_composite(connection_, blend ? XCB_RENDER_PICT_OP_OVER : XCB_RENDER_PICT_OP_SRC,
                         picture, XCB_RENDER_PICTURE_NONE, target, 0, 0, 0, 0, window.x, window.y,
                         outerWidth, outerHeight);
    // Blending over the opaque background stays opaque; a copied ARGB window does not.
    if (targetHasAlpha && hasAlpha && !blend) {
        makeOpaqueWithin(connection_, target,
                         {static_cast<std::int16_t>(window.x), static_cast<std::int16_t>(window.y),
                          outerWidth, outerHeight});
    }
}

// Where each window shows inside `uncovered`: its bounding shape (border included) less what
// the opaque windows above it cover, so that every pixel is drawn once however the windows
// overlap. Walks from the top; on return `uncovered` is where the background shows. One
// region per window, bottom to top, 0 for a window that has no picture (gone since listed).
std::vector<X11Compositor::WindowPart> X11Compositor::visibleParts(
    const std::vector<X11TopLevel>& windowsBottomToTop, xcb_xfixes_region_t uncovered,
    bool blendAlpha) {
    std::vector<WindowPart> parts(windowsBottomToTop.size());
    for (std::size_t i = windowsBottomToTop.size(); i-- > 0;) {
        const X11TopLevel& window = windowsBottomToTop[i];
        const xcb_render_picture_t picture = windowPicture(window);
        if (!picture) {
            continue;
        }
        const xcb_xfixes_region_t part = xcb_generate_id(connection_);
        xcb_xfixes_create_region_from_window(connection_, part, window.window,
                                             XCB_SHAPE_SK_BOUNDING);
        xcb_xfixes_translate_region(connection_, part, window.x + window.border,
                                    window.y + window.border);
        xcb_xfixes_intersect_region(connection_, part, uncovered, part);
        // A blended ARGB window lets what is beneath show through.
        if (!(blendAlpha && window.depth == 32)) {
            xcb_xfixes_subtract_region(connection_, uncovered, part, uncovered);
        }
        parts[i] = {picture, part};
    }
    return parts;
}

void X11Compositor::copyScreen(xcb_render_picture_t target, int screenWidth, int screenHeight,
                               xcb_xfixes_region_t limit) {
    if (limit) {
        xcb_xfixes_set_picture_clip_region(connection_, target, limit, 0, 0);
    }
    // The root has no alpha, so a target with alpha comes out opaque.
    xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, rootPicture_, XCB_RENDER_PICTURE_NONE,
                         target, 0, 0, 0, 0, 0, 0, static_cast<std::uint16_t>(screenWidth),
                         static_cast<std::uint16_t>(screenHeight));
    if (limit) {
        const std::uint32_t noClip = XCB_NONE;
        xcb_render_change_picture(connection_, target, XCB_RENDER_CP_CLIP_MASK, &noClip);
    }
}

void X11Compositor::compose(const std::vector<X11TopLevel>& windowsBottomToTop,
                            const std::vector<xcb_rectangle_t>& areas, xcb_render_picture_t target,
                            bool targetHasAlpha, bool blendAlpha, int screenWidth, int screenHeight,
                            xcb_xfixes_region_t limit) {
    dropUnused(windowsBottomToTop);
    const xcb_xfixes_region_t background = xcb_generate_id(connection_);
    xcb_xfixes_create_region(connection_, background, areas.size(), areas.data());
    if (limit) {
        xcb_xfixes_intersect_region(connection_, background, limit, background);
    }
    const std::vector<WindowPart> parts = visibleParts(windowsBottomToTop, background, blendAlpha);
    xcb_xfixes_set_picture_clip_region(connection_, target, background, 0, 0);
    drawBackground(target, targetHasAlpha, screenWidth, screenHeight);
    xcb_xfixes_destroy_region(connection_, background);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].picture) {
            composeWindow(windowsBottomToTop[i], parts[i].picture, parts[i].region, target,
                          targetHasAlpha, blendAlpha);
            xcb_xfixes_destroy_region(connection_, parts[i].region);
        }
    }
    const std::uint32_t noClip = XCB_NONE;
    xcb_render_change_picture(connection_, target, XCB_RENDER_CP_CLIP_MASK, &noClip);
}

// The wallpaper, else the background as last seen, else black, inside the target's clip.
void X11Compositor::drawBackground(xcb_render_picture_t target, bool targetHasAlpha,
                                   int screenWidth, int screenHeight) {
    const auto width = static_cast<std::uint16_t>(screenWidth);
    const auto height = static_cast<std::uint16_t>(screenHeight);
    const xcb_rectangle_t all{0, 0, width, height};
    bool wallpaperHasAlpha = false;
    if (xcb_render_picture_t wallpaper = backgroundPicture(&wallpaperHasAlpha)) {
        xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, wallpaper,
                             XCB_RENDER_PICTURE_NONE, target, 0, 0, 0, 0, 0, 0, width, height);
        if (targetHasAlpha && wallpaperHasAlpha) {
            makeOpaqueWithin(connection_, target, all);
        }
    } else if (backdropPicture_ && backdropWidth_ == screenWidth &&
               backdropHeight_ == screenHeight) {
        xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, backdropPicture_,
                             XCB_RENDER_PICTURE_NONE, target, 0, 0, 0, 0, 0, 0, width, height);
    } else {
        const xcb_render_color_t black{0, 0, 0, 0xffff};
        xcb_render_fill_rectangles(connection_, XCB_RENDER_PICT_OP_SRC, target, black, 1, &all);
    }
}

}  // namespace platform
