#include "trim/ui/CropShade.h"

#include <QPainter>
#include <QPen>

namespace trim {

namespace {

constexpr int kDimAlpha = 150;

}  // namespace

void drawCropShade(QPainter& painter, const QRectF& picture, const QRectF& crop, bool grips) {
    const QColor dim(0, 0, 0, kDimAlpha);
    if (crop.isEmpty()) {
        painter.fillRect(picture, dim);
        return;
    }
    painter.save();
    // The four bands around the crop, so that the crop itself is left as it is.
    painter.fillRect(
        QRectF(picture.left(), picture.top(), picture.width(), crop.top() - picture.top()), dim);
    painter.fillRect(
        QRectF(picture.left(), crop.bottom(), picture.width(), picture.bottom() - crop.bottom()),
        dim);
    painter.fillRect(
        QRectF(picture.left(), crop.top(), crop.left() - picture.left(), crop.height()), dim);
    painter.fillRect(
        QRectF(crop.right(), crop.top(), picture.right() - crop.right(), crop.height()), dim);
    // A dark line under a light one shows on any picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 3.0));
    painter.drawRect(crop);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawRect(crop);
    if (grips) {
        painter.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
        painter.setBrush(Qt::white);
        for (const QPointF corner :
             {crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight()}) {
            painter.drawRect(QRectF(corner.x() - kCropGripReach / 2,
                                    corner.y() - kCropGripReach / 2, kCropGripReach,
                                    kCropGripReach));
        }
    }
    painter.restore();
}

}  // namespace trim
