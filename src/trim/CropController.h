#pragma once

#include <QObject>
#include <functional>

#include "trim/CropGeometry.h"

class CropBar;
class CropOverlay;
class QAction;
class QMenu;
class View_Cut_Preview;

namespace trim {

class Timeline;

// What the crop works with: the Cut preview it is drawn over, the Cut menu that gets its
// commands, and the way to the Cut tab.
struct CropControls {
    View_Cut_Preview* preview = nullptr;
    QMenu* cutMenu = nullptr;
    std::function<void()> showCutTab;
    // True while a recording is stored: Crop… is offered then.
    std::function<bool()> recordingExists;
};

// Crop… and Remove Crop: while a crop is chosen, the rectangle over the preview and the bar of
// its numbers under it stay in step; Apply (Return) gives the timeline the crop, Cancel (Esc)
// leaves it as it was. Out of it the preview shows the crop the timeline has. Main thread only.
class CropController : public QObject {
    Q_OBJECT

  public:
    CropController(Timeline& timeline, CropControls controls, QObject* parent = nullptr);

    // Shows the rectangle over the frame the preview shows, starting at today's crop or the
    // whole frame; nothing without a frame to show.
    void beginCropping();
    void applyCrop();
    void cancelCropping();
    void removeCrop();
    bool cropping() const;

    QAction* cropAction() const { return cropAction_; }
    QAction* removeCropAction() const { return removeAction_; }
    CropOverlay* overlay() const { return overlay_; }
    CropBar* bar() const { return bar_; }

  protected:
    // Leaving the Cut tab (the preview hidden) cancels a crop being chosen.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show(const CropRect& crop);
    void endCropping();
    void offerCommands();

    Timeline& timeline_;
    CropControls controls_;
    CropOverlay* overlay_ = nullptr;
    CropBar* bar_ = nullptr;
    QAction* cropAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    FramePixels frame_;
};

}  // namespace trim
