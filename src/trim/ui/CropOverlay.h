#pragma once

#include <QWidget>
#include <optional>

#include "platform/Geometry.h"
#include "trim/CropGeometry.h"

// The crop being chosen, drawn over the Cut preview that is its parent and as large: the part
// left out dimmed, corner handles to resize, the inside to move, a drag elsewhere for a new
// rectangle. Rectangles are in the recorded frame's pixels. Main thread only.
class CropOverlay : public QWidget {
    Q_OBJECT

  public:
    explicit CropOverlay(QWidget* preview);

    // The frame under the crop: its pixels and the size the preview fits.
    void setFrame(trim::FramePixels pixels, platform::SizeF nominalSize);
    void setCrop(const trim::CropRect& crop);
    const trim::CropRect& crop() const { return crop_; }
    void setAspect(trim::CropAspect aspect) { aspect_ = aspect; }
    // Where the frame shows in this view.
    trim::PreviewMapping mapping() const;

  Q_SIGNALS:
    // The user dragged the rectangle to `crop`.
    void cropDragged(const trim::CropRect& crop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void showCursorFor(platform::PointF at);

    trim::FramePixels pixels_;
    platform::SizeF nominalSize_;
    trim::CropRect crop_;
    trim::CropAspect aspect_ = trim::CropAspect::Free;
    // The drag under way: what it took hold of, where, and the rectangle when it began.
    struct Drag {
        trim::CropGrip grip = trim::CropGrip::New;
        platform::PointF pressedAt;  // in the view
        platform::PointF from;       // in the frame
        trim::CropRect start;
    };
    std::optional<Drag> drag_;
};
