#include "region/OverlayPainting.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace region {

namespace {

// The area a drawing can touch: the outline's stroke reaches half its width (rounded up) past
// the rectangle, and the squares may lie anywhere the pointer took them.
QRect reachOf(const OverlayDrawing& drawing, const OverlayCoordinates& coordinates) {
    const int margin = static_cast<int>(kOutlineLineWidth) + 1;
    QRectF reach = coordinates.toView(drawing.outline).adjusted(-margin, -margin, margin, margin);
    for (const platform::RectF& square : drawing.cornerSquares) {
        reach = reach.united(coordinates.toView(square));
    }
    reach = reach.united(coordinates.toView(drawing.confirmSquare));
    return reach.toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

void paintOverlayDrawing(QPainter& painter, const OverlayDrawing& drawing,
                         const OverlayCoordinates& coordinates) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    QPen outline(QColor(0, 0, 255), kOutlineLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(coordinates.toView(drawing.outline));

    for (const platform::RectF& square : drawing.cornerSquares) {
        painter.fillRect(coordinates.toView(square), QColor(0, 255, 0));
    }
    painter.fillRect(coordinates.toView(drawing.confirmSquare), QColor(255, 0, 0));

    painter.setPen(QPen(QColor(0, 0, 0), kCrossLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (const LineF& line : drawing.cross) {
        painter.drawLine(coordinates.toView(line.from), coordinates.toView(line.to));
    }
    painter.restore();
}

QRegion overlayDrawingRegion(const OverlayDrawing& drawing, const OverlayCoordinates& coordinates,
                             const QRect& bounds) {
    const QRect area = reachOf(drawing, coordinates).intersected(bounds);
    if (area.isEmpty()) {
        return {};
    }
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        paintOverlayDrawing(painter, drawing, coordinates);
    }
    QRegion region(QBitmap::fromImage(image.createAlphaMask()));
    return region.translated(area.topLeft());
}

}  // namespace region
