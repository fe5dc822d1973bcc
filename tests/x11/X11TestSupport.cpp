#include "X11TestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/shape.h>
#include <QFile>
#include <QProcessEnvironment>

#include "platform/x11/X11ImageReader.h"
#include "support/Wait.h"

namespace x11test {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

}  // namespace

TestClient::TestClient(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        return;
    }
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    ok_ = true;
}

TestClient::~TestClient() {
    if (ok_) {
        for (xcb_window_t window : windows_) {
            xcb_destroy_window(connection_, window);
        }
        xcb_flush(connection_);
    }
    xcb_disconnect(connection_);
}

xcb_visualid_t TestClient::argbVisual() {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen_); depths.rem;
         xcb_depth_next(&depths)) {
        if (depths.data->depth != 32) {
            continue;
        }
        auto visuals = xcb_depth_visuals_iterator(depths.data);
        if (visuals.rem) {
            return visuals.data->visual_id;
        }
    }
    return 0;
}

xcb_window_t TestClient::create(const WindowSpec& wanted) {
    const xcb_window_t window = xcb_generate_id(connection_);
    std::uint8_t depth = XCB_COPY_FROM_PARENT;
    xcb_visualid_t visual = screen_->root_visual;
    if (wanted.argb) {
        visual = argbVisual();
        depth = 32;
        argbColormap_ = xcb_generate_id(connection_);
        xcb_create_colormap(connection_, XCB_COLORMAP_ALLOC_NONE, argbColormap_, screen_->root,
                            visual);
    }
    std::uint32_t mask = 0;
    std::vector<std::uint32_t> values;
    if (!wanted.inputOnly) {
        mask = XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL;
        values = {wanted.colour, wanted.borderColour};
    }
    mask |= XCB_CW_OVERRIDE_REDIRECT;
    values.push_back(wanted.overrideRedirect ? 1 : 0);
    if (wanted.argb) {
        mask |= XCB_CW_COLORMAP;
        values.push_back(argbColormap_);
    }
    xcb_create_window(
        connection_, wanted.inputOnly ? 0 : depth, window, screen_->root, wanted.x, wanted.y,
        wanted.width, wanted.height, wanted.inputOnly ? 0 : wanted.border,
        wanted.inputOnly ? XCB_WINDOW_CLASS_INPUT_ONLY : XCB_WINDOW_CLASS_INPUT_OUTPUT,
        wanted.inputOnly ? XCB_COPY_FROM_PARENT : visual, mask, values.data());
    if (!wanted.wmClass.empty()) {
        setWmClass(window, wanted.wmClass);
    }
    if (wanted.setPid) {
        const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window,
                            atom(connection_, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    if (!wanted.shape.empty()) {
        xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, window, -wanted.border, -wanted.border,
                             wanted.shape.size(), wanted.shape.data());
    }
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    windows_.push_back(window);
    return window;
}

void TestClient::setWmClass(xcb_window_t window, const std::string& className) {
    std::string wmClass = "x11test";
    wmClass.push_back('\0');
    wmClass += className;
    wmClass.push_back('\0');
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, wmClass.size(), wmClass.data());
    xcb_flush(connection_);
}

void TestClient::setWmState(xcb_window_t window) {
    const xcb_atom_t wmState = atom(connection_, "WM_STATE");
    const std::uint32_t normal[] = {1, XCB_WINDOW_NONE};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2,
                        normal);
    xcb_flush(connection_);
}

void TestClient::reparent(xcb_window_t window, xcb_window_t parent, int x, int y) {
    xcb_reparent_window(connection_, window, parent, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y));
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
}

void TestClient::raise(xcb_window_t window) {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection_);
}

void TestClient::paint(xcb_window_t window, std::uint32_t colour) {
    xcb_change_window_attributes(connection_, window, XCB_CW_BACK_PIXEL, &colour);
    xcb_clear_area(connection_, 0, window, 0, 0, 0, 0);
    xcb_flush(connection_);
}

void TestClient::reshape(xcb_window_t window, const std::vector<xcb_rectangle_t>& shape) {
    xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, shape.size(), shape.data());
    xcb_flush(connection_);
}

void TestClient::settle() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void TestClient::destroy(xcb_window_t window) {
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
    std::erase(windows_, window);
}

xcb_window_t TestClient::topLevelOf(xcb_window_t window) {
    xcb_window_t current = window;
    for (int guard = 0; guard < 16; ++guard) {
        auto* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, current), nullptr);
        if (!tree) {
            return XCB_WINDOW_NONE;
        }
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == screen_->root) {
            return current;
        }
        current = parent;
    }
    return XCB_WINDOW_NONE;
}

bool TestClient::waitViewable(xcb_window_t window) {
    return testsupport::waitUntil([&] {
        xcb_window_t top = topLevelOf(window);
        if (!top) {
            return false;
        }
        bool viewable = true;
        for (xcb_window_t w : {window, top}) {
            auto* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, w), nullptr);
            viewable = viewable && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
        }
        return viewable;
    });
}

void TestClient::setWallpaper(std::uint32_t colour) {
    const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen_->root_depth, pixmap, screen_->root, 64, 64);
    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc, pixmap, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t all{0, 0, 64, 64};
    xcb_poly_fill_rectangle(connection_, pixmap, gc, 1, &all);
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(connection_, 0, screen_->root, 0, 0, 0, 0);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, screen_->root,
                        atom(connection_, "_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    xcb_free_gc(connection_, gc);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void TestClient::setSolidBackground(std::uint32_t colour) {
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_BACK_PIXEL, &colour);
    xcb_clear_area(connection_, 0, screen_->root, 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void TestClient::claimCompositingManager() {
    const xcb_window_t owner = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, owner, screen_->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection_, owner, atom(connection_, "_NET_WM_CM_S0"),
                            XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

platform::Image TestClient::grabRoot() {
    const int width = screen_->width_in_pixels;
    const int height = screen_->height_in_pixels;
    auto* reply = xcb_get_image_reply(connection_,
                                      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                    screen_->root, 0, 0, width, height, ~0u),
                                      nullptr);
    if (!reply) {
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    platform::copyOpaquePixels(xcb_get_image_data(reply), width * 4, pixels.data(), width * 4,
                               width, height, false);
    std::free(reply);
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

bool PrivateServer::startXvfb(const QStringList& extraArguments) {
    // The server picks a free display number itself and writes it to its standard output, so
    // tests running side by side never meet on one server.
    xvfb_.setProgram("Xvfb");
    xvfb_.setArguments(QStringList{"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten",
                                   "tcp", "-noreset"} +
                       extraArguments);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start();
    if (!xvfb_.waitForStarted(5000)) {
        failure_ = "Xvfb is not installed";
        return false;
    }
    QByteArray announced;
    testsupport::waitUntil(
        [&] {
            announced += xvfb_.readAllStandardOutput();
            return announced.contains('\n') || xvfb_.state() != QProcess::Running;
        },
        10000);
    bool isNumber = false;
    const int number = announced.trimmed().toInt(&isNumber);
    if (!isNumber || xvfb_.state() != QProcess::Running) {
        failure_ = "Xvfb did not start";
        return false;
    }
    display_ = ":" + std::to_string(number);
    return true;
}

PrivateServer::PrivateServer(const QStringList& extraArguments) {
    startXvfb(extraArguments);
}

PrivateServer::~PrivateServer() {
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
    }
}

std::string usableDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        return {};
    }
    // Held open for the whole run: an X server without -noreset resets, refusing connections
    // for a moment, whenever its last client leaves.
    static xcb_connection_t* keeper = nullptr;
    if (keeper && !xcb_connection_has_error(keeper)) {
        return display;
    }
    xcb_disconnect(keeper);
    keeper = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(keeper);
    if (error) {
        std::fprintf(stderr, "cannot connect to %s: xcb error %d\n", display, error);
    }
    return error ? std::string() : display;
}

std::uint32_t pixelAt(const platform::Image& image, int x, int y) {
    const std::uint8_t* p = image.row(y) + 4 * x;
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

bool areaHas(const platform::Image& image, int x, int y, int width, int height, std::uint32_t rgb) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if ((pixelAt(image, column, row) & 0xffffff) != (rgb & 0xffffff)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace x11test
