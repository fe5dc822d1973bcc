#include "region/ui/View_Transparent_Region.h"

#include <QMouseEvent>
#include <QPainter>

#include "region/CaptureChoice.h"
#include "region/ui/Window_Transparent_Region.h"

View_Transparent_Region::View_Transparent_Region(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

region::OverlayCoordinates View_Transparent_Region::coordinates() const {
    return region::OverlayCoordinates(height());
}

void View_Transparent_Region::drawRect(QPainter& painter) {
    if (!controller_) {
        return;
    }
    region::CaptureChoice& choice = controller_->choice();
    choice.set_rect_Screen_Region(
        region::boundingRectOfHandleSquares(choice.arrayScreenPointSquare()));
    if (auto drawing = region::overlayDrawing(choice.arrayScreenPointSquare())) {
        region::paintOverlayDrawing(painter, *drawing, coordinates());
    }
}

void View_Transparent_Region::setNeedsDisplay() {
    updateShape();
    update();
}

void View_Transparent_Region::setShaped(bool shaped) {
    shaped_ = shaped;
    if (shaped_) {
        updateShape();
    } else {
        window()->clearMask();
    }
}

void View_Transparent_Region::updateShape() {
    if (!shaped_ || !controller_) {
        return;
    }
    QRegion shape;
    if (auto drawing = region::overlayDrawing(controller_->choice().arrayScreenPointSquare())) {
        shape = region::overlayDrawingRegion(*drawing, coordinates(), rect());
    }
    // An empty mask would mean no mask at all: the whole window would cover the screen.
    if (shape.isEmpty()) {
        shape = QRegion(-1, -1, 1, 1);
    }
    window()->setMask(shape.translated(mapTo(window(), QPoint(0, 0))));
}

void View_Transparent_Region::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Whatever is not drawn must stay see-through: clear to transparent first.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawRect(painter);
}

void View_Transparent_Region::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !controller_) {
        event->ignore();
        return;
    }
    controller_->mouseDown(coordinates().fromView(event->position()));
}

void View_Transparent_Region::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !controller_) {
        event->ignore();
        return;
    }
    controller_->mouseDragged(coordinates().fromView(event->position()));
}

void View_Transparent_Region::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !controller_) {
        event->ignore();
        return;
    }
    controller_->mouseUp(coordinates().fromView(event->position()));
}

void View_Transparent_Region::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateShape();
}
