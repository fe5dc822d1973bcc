#pragma once

#include <QWidget>
#include <memory>

#include "platform/Geometry.h"
#include "region/OverlayMouseState.h"

class QEventLoop;
class View_Transparent_Region;

namespace region {
class CaptureChoice;
class CaptureModeController;
}  // namespace region
namespace Ui {
class Window_Transparent_Region;
}

// The region overlay: a frameless window over the whole screen, above every other window, on
// which the user shapes the capture rectangle. Translucent where a compositing manager blends
// it, otherwise shaped to the drawn pixels. One overlay serves one selection. Main thread only.
class Window_Transparent_Region : public QWidget {
    Q_OBJECT

  public:
    // Laid out for, and shaping the region of, this capture mode.
    explicit Window_Transparent_Region(region::CaptureModeController& captureMode);
    ~Window_Transparent_Region() override;

    region::CaptureChoice& choice() const;

    // The overlay window; loads it on first use (awakeFromNib, then windowDidLoad), so the
    // choice's `size_Region` must be set before.
    Window_Transparent_Region* windowTransparentRegion();
    View_Transparent_Region* viewTransparentRegion() const { return viewTransparentRegion_; }

    void awakeFromNib();
    void windowDidLoad();

    // Shows the overlay and runs an application-modal loop until it is stopped; returns the
    // code given to stopModalWithCode (0 when the window was closed or ended from outside).
    int runModal();
    void stopModalWithCode(int code);
    // Ends the modal run from outside (the screen changed), as an ended sheet does.
    void endSheet();
    bool isRunningModal() const { return loop_ != nullptr; }

    // Mouse handling in overlay coordinates (lower-left origin).
    void mouseDown(platform::PointF p);
    void mouseDragged(platform::PointF p);
    void mouseUp(platform::PointF p);

    bool b_Mouse_Down() const { return mouse_.b_Mouse_Down(); }
    void setB_Mouse_Down(bool value) { mouse_.setB_Mouse_Down(value); }
    std::int32_t i_button_index() const { return mouse_.i_button_index(); }
    void setI_button_index(std::int32_t value) { mouse_.setI_button_index(value); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void endSelection(int code);

    region::CaptureModeController& captureMode_;
    std::unique_ptr<Ui::Window_Transparent_Region> ui_;
    View_Transparent_Region* viewTransparentRegion_ = nullptr;  // a child of this window
    region::OverlayMouseState mouse_;
    QEventLoop* loop_ = nullptr;
    bool loaded_ = false;
    bool stopped_ = false;
    int modalCode_ = 0;
};
