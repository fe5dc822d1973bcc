#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

#include "platform/Geometry.h"
#include "platform/qt/QtDrawing.h"
#include "region/OverlayGeometry.h"

class QPainter;

namespace region {

// Maps overlay coordinates (lower-left origin, y up) to the top-left system of a view of the
// given height and back. This is the only place where the overlay flips y.
class OverlayCoordinates {
  public:
    explicit OverlayCoordinates(double viewHeight) : height_(viewHeight) {}

    QPointF toView(platform::PointF p) const { return {p.x, height_ - p.y}; }
    QRectF toView(const platform::RectF& r) const { return platform::topLeftRect(r, height_); }
    platform::PointF fromView(QPointF p) const { return {p.x(), height_ - p.y()}; }

  private:
    double height_;
};

// Paints the outline, the corner squares and the confirm square with its cross, aliased so that
// every painted pixel is fully opaque (a shaped window can then show exactly those pixels).
void paintOverlayDrawing(QPainter& painter, const OverlayDrawing& drawing,
                         const OverlayCoordinates& coordinates);

// The pixels paintOverlayDrawing touches within `bounds` (view coordinates), found by painting
// them: the shape of an overlay window that has no compositing manager to blend it.
QRegion overlayDrawingRegion(const OverlayDrawing& drawing, const OverlayCoordinates& coordinates,
                             const QRect& bounds);

}  // namespace region
