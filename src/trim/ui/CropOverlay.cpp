#include "trim/ui/CropOverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "trim/ui/CropShade.h"

namespace {

platform::PointF pointOf(const QMouseEvent* event) {
    return {event->position().x(), event->position().y()};
}

QRectF qRect(const platform::RectF& r) {
    return {r.x, r.y, r.width, r.height};
}

Qt::CursorShape cursorFor(trim::CropGrip grip) {
    switch (grip) {
        case trim::CropGrip::TopLeft:
        case trim::CropGrip::BottomRight:
            return Qt::SizeFDiagCursor;
        case trim::CropGrip::TopRight:
        case trim::CropGrip::BottomLeft:
            return Qt::SizeBDiagCursor;
        case trim::CropGrip::Move:
            return Qt::SizeAllCursor;
        case trim::CropGrip::New:
            break;
    }
    return Qt::CrossCursor;
}

}  // namespace

CropOverlay::CropOverlay(QWidget* preview) : QWidget(preview) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(preview->rect());
    preview->installEventFilter(this);
}

bool CropOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void CropOverlay::setFrame(trim::FramePixels pixels, platform::SizeF nominalSize) {
    pixels_ = pixels;
    nominalSize_ = nominalSize;
    update();
}

void CropOverlay::setCrop(const trim::CropRect& crop) {
    if (crop == crop_) {
        return;
    }
    crop_ = crop;
    update();
}

trim::PreviewMapping CropOverlay::mapping() const {
    return trim::previewMapping({static_cast<double>(width()), static_cast<double>(height())},
                                nominalSize_, pixels_);
}

void CropOverlay::paintEvent(QPaintEvent* /*event*/) {
    const trim::PreviewMapping shown = mapping();
    if (shown.shown.width <= 0.0 || shown.shown.height <= 0.0) {
        return;
    }
    QPainter painter(this);
    trim::drawCropShade(painter, qRect(shown.shown), qRect(trim::viewRect(shown, crop_)), true);
}

void CropOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const trim::PreviewMapping shown = mapping();
    const platform::PointF at = pointOf(event);
    drag_ = Drag{trim::gripAt(shown, crop_, at, trim::kCropGripReach), at,
                 trim::recordingPoint(shown, at), crop_};
    setFocus(Qt::MouseFocusReason);
}

void CropOverlay::mouseMoveEvent(QMouseEvent* event) {
    const platform::PointF at = pointOf(event);
    if (!drag_) {
        showCursorFor(at);
        return;
    }
    // A click beside the rectangle is no new one: it takes a few points of dragging.
    constexpr double kLeastNewDrag = 3.0;
    if (drag_->grip == trim::CropGrip::New &&
        std::max(std::abs(at.x - drag_->pressedAt.x), std::abs(at.y - drag_->pressedAt.y)) <
            kLeastNewDrag) {
        return;
    }
    const trim::CropRect dragged =
        trim::draggedCrop(drag_->start, drag_->grip, drag_->from,
                          trim::recordingPoint(mapping(), at), aspect_, pixels_);
    if (dragged != crop_) {
        setCrop(dragged);
        Q_EMIT cropDragged(crop_);
    }
}

void CropOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && drag_) {
        drag_.reset();
        showCursorFor(pointOf(event));
    }
}

void CropOverlay::showCursorFor(platform::PointF at) {
    setCursor(cursorFor(trim::gripAt(mapping(), crop_, at, trim::kCropGripReach)));
}
