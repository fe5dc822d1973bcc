#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "platform/Geometry.h"
#include "region/FrameDimension.h"

class QSettings;
class QWidget;
class Window_Transparent_Region;

namespace platform {
class ScreenSource;
}

namespace region {

// What the capture mode and the region overlay work on: the application controller's fields
// they read and write and the services they call.
struct RegionContext {
    std::int64_t& i_Type_Screen_Capture;
    std::int64_t& b_Show_Select_Region_How_To;
    platform::RectF& rect_Screen_Region;
    platform::SizeF& size_Region;
    const platform::SizeF& size_Screen;
    ScreenPointSquares& arrayScreenPointSquare;
    // The overlay while a selection runs, none otherwise.
    QPointer<Window_Transparent_Region>& pFullScreen;
    // The main window: the how-to's parent, and the screen the overlay covers.
    QWidget* window = nullptr;
    platform::ScreenSource* screenSource = nullptr;
    QSettings& settings;
    // Takes the screen's size again before the overlay is laid out.
    std::function<void()> GetScreenSize;
};

// Full-screen and region capture: the two Record tab commands, the how-to shown before the
// overlay, and the overlay's run. Main thread only.
class CaptureModeController : public QObject {
    Q_OBJECT

  public:
    explicit CaptureModeController(RegionContext context, QObject* parent = nullptr);

    void OnRecordFullScreen();
    // Runs the overlay application-modal until the rectangle is confirmed or the run ends.
    void OnRecordRegion();
    // The screen changed under a running overlay: end it and fall back to full screen.
    void endSelectionForNewScreen();

    RegionContext& context() { return context_; }

  private:
    RegionContext context_;
};

}  // namespace region
