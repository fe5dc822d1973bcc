#include "recording/ui/RegionOutline.h"

#include <QPainter>
#include <QRegion>

namespace recording {

QRect outlineWindowRect(const QRect& region) {
    const int margin = kOutlineWidth + kOutlineGap;
    return region.adjusted(-margin, -margin, margin, margin);
}

RegionOutline::RegionOutline()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("regionOutline"));
}

void RegionOutline::showAround(const QRect& region) {
    if (isVisible() && region == region_) {
        return;
    }
    region_ = region;
    const QRect outer = outlineWindowRect(region);
    setGeometry(outer);
    // Only the ring is part of the window, so the region and what is around it stay visible
    // and clickable without a compositor.
    const QRect local(QPoint(0, 0), outer.size());
    const int inset = kOutlineWidth;
    setMask(QRegion(local).subtracted(QRegion(local.adjusted(inset, inset, -inset, -inset))));
    show();
    raise();
}

void RegionOutline::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(230, 30, 30));
}

}  // namespace recording
