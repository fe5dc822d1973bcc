#pragma once

#include <QRectF>

class QPainter;

namespace trim {

// Draws a crop over the picture it belongs to: what it leaves out dimmed, its outline, and
// with `grips` the corner handles a drag takes hold of. Rectangles in the painter's points.
void drawCropShade(QPainter& painter, const QRectF& picture, const QRectF& crop, bool grips);

// Half the side of a corner handle, in points: also how near a press must be to take one.
inline constexpr double kCropGripReach = 7.0;

}  // namespace trim
