#include "region/ui/Window_Transparent_Region.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <utility>

#include "platform/ScreenSource.h"
#include "region/CaptureChoice.h"
#include "region/CaptureModeController.h"
#include "region/OverlayGeometry.h"
#include "region/ui/View_Transparent_Region.h"
#include "ui_Window_Transparent_Region.h"

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

Window_Transparent_Region::Window_Transparent_Region(region::CaptureModeController& captureMode)
    : QWidget(nullptr), captureMode_(captureMode) {}

Window_Transparent_Region::~Window_Transparent_Region() = default;

region::CaptureChoice& Window_Transparent_Region::choice() const {
    return captureMode_.choice();
}

Window_Transparent_Region* Window_Transparent_Region::windowTransparentRegion() {
    if (!loaded_) {
        loaded_ = true;
        ui_ = std::make_unique<Ui::Window_Transparent_Region>();
        ui_->setupUi(this);
        viewTransparentRegion_ = ui_->viewTransparentRegion;
        viewTransparentRegion_->setWindowController(this);
        awakeFromNib();
        windowDidLoad();
    }
    return this;
}

void Window_Transparent_Region::awakeFromNib() {
    // Above panels and docks too: an override-redirect window is never framed, moved or
    // stacked below by the window manager.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint);
    // Translucency needs a compositing manager to blend the overlay with the screen.
    // A Wayland compositor always blends windows.
    platform::ScreenSource* source = captureMode_.services().screenSource;
    const bool translucent = onWayland() || (source && source->compositingManagerRuns());
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    viewTransparentRegion_->setShaped(!translucent);

    // The overlay opens on the main window's screen, whose size placed the handles.
    QWidget* mainWindow = captureMode_.controls().window;
    QScreen* screen = mainWindow ? mainWindow->screen() : nullptr;
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    } else {
        setGeometry(QRect());
    }
    // The view's size gives the y flip: lay it out now rather than at the first show.
    ui_->layout->activate();
    // The main window's menu bar lies beneath the overlay; nothing else hides it here.
}

void Window_Transparent_Region::windowDidLoad() {
    mouse_.reset();
    choice().set_arrayScreenPointSquare(
        region::placeHandleSquares(captureMode_.services().size_Screen(), choice().size_Region()));
    viewTransparentRegion_->setNeedsDisplay();
}

int Window_Transparent_Region::runModal() {
    windowTransparentRegion();
    setWindowModality(Qt::ApplicationModal);
    // Wayland places no window where the app asks; full screen covers the output all the same.
    if (onWayland()) {
        showFullScreen();
    } else {
        show();
    }
    raise();
    activateWindow();
    viewTransparentRegion_->setFocus(Qt::ActiveWindowFocusReason);
    grabKeyboard();
    if (!stopped_) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    releaseKeyboard();
    return modalCode_;
}

void Window_Transparent_Region::stopModalWithCode(int code) {
    if (stopped_) {
        return;
    }
    stopped_ = true;
    modalCode_ = code;
    if (loop_) {
        loop_->exit(code);
    }
}

void Window_Transparent_Region::endSheet() {
    stopModalWithCode(0);
}

void Window_Transparent_Region::endSelection(int code) {
    // Publish what is on screen now, even if the last redraw has not run yet.
    choice().set_rect_Screen_Region(
        region::boundingRectOfHandleSquares(choice().arrayScreenPointSquare()));
    stopModalWithCode(code);
}

void Window_Transparent_Region::mouseDown(platform::PointF p) {
    if (mouse_.mouseDown(choice().arrayScreenPointSquare(), p) == region::OverlayPress::Confirmed) {
        endSelection(1);
    }
}

void Window_Transparent_Region::mouseDragged(platform::PointF p) {
    region::ScreenPointSquares squares = choice().arrayScreenPointSquare();
    if (mouse_.mouseDragged(squares, p)) {
        choice().set_arrayScreenPointSquare(std::move(squares));
        viewTransparentRegion_->setNeedsDisplay();
    }
}

void Window_Transparent_Region::mouseUp(platform::PointF /*p*/) {
    mouse_.mouseUp();
}

void Window_Transparent_Region::keyPressEvent(QKeyEvent* event) {
    // A way out without the mouse: keep the rectangle as it is shown.
    if (event->key() == Qt::Key_Escape) {
        mouse_.mouseUp();
        endSelection(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window_Transparent_Region::closeEvent(QCloseEvent* event) {
    // However the window goes, its modal run must not outlive it.
    stopModalWithCode(0);
    QWidget::closeEvent(event);
}
