#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/Geometry.h"

class QSettings;
class QWidget;
class Window_Transparent_Region;

namespace platform {
class ScreenSource;
}

namespace region {

class CaptureChoice;

// The controls the capture mode works with.
struct CaptureModeControls {
    // The main window: the how-to's parent, and the screen the overlay covers.
    QWidget* window = nullptr;
};

// What the capture mode and the region overlay call on.
struct CaptureModeServices {
    platform::ScreenSource* screenSource = nullptr;
    QSettings& settings;
    // Takes the screen's size again before the overlay is laid out.
    std::function<void()> GetScreenSize;
    // The screen's size as last taken: the overlay centres the rectangle in it.
    std::function<platform::SizeF()> size_Screen;
};

// Full-screen and region capture: the two Record tab commands, the how-to shown before the
// overlay, and the overlay's run. Main thread only.
class CaptureModeController : public QObject {
    Q_OBJECT

  public:
    CaptureModeController(CaptureChoice& choice, CaptureModeControls controls,
                          CaptureModeServices services, QObject* parent = nullptr);

    void OnRecordFullScreen();
    // Runs the overlay application-modal until the rectangle is confirmed or the run ends.
    void OnRecordRegion();
    // The screen changed under a running overlay: end it and fall back to full screen.
    void endSelectionForNewScreen();

    CaptureChoice& choice() const { return choice_; }
    const CaptureModeControls& controls() const { return controls_; }
    const CaptureModeServices& services() const { return services_; }

    // The region overlay while a selection runs, none otherwise (owned by that run).
    QPointer<Window_Transparent_Region> pFullScreen;

  private:
    CaptureChoice& choice_;
    CaptureModeControls controls_;
    CaptureModeServices services_;
};

}  // namespace region
