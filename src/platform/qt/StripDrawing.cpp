#include "platform/qt/StripDrawing.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Device rows a strip covers: Qt keeps a drawing of fewer than 96 span rows on its own thread.
constexpr int kStripDeviceRows = 64;

}  // namespace

void drawImageInStrips(QPainter& painter, const QRect& area, const QRectF& target,
                       const QImage& image) {
    const QRect rows = area & target.toAlignedRect();
    if (rows.isEmpty()) {
        return;
    }
    const double density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double whole = std::round(density);
    if (std::abs(density - whole) > 1e-9 || whole < 1) {
        painter.save();
        painter.setClipRect(rows, Qt::IntersectClip);
        painter.drawImage(target, image);
        painter.restore();
        return;
    }
    const int stripRows = std::max(1, kStripDeviceRows / static_cast<int>(whole));
    for (int top = rows.top(); top <= rows.bottom(); top += stripRows) {
        painter.save();
        painter.setClipRect(
            QRect(rows.left(), top, rows.width(), std::min(stripRows, rows.bottom() + 1 - top)),
            Qt::IntersectClip);
        painter.drawImage(target, image);
        painter.restore();
    }
}

}  // namespace platform
