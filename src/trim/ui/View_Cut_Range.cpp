#include "trim/ui/View_Cut_Range.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QtDrawing.h"
#include "trim/CutController.h"
#include "trim/SelectionFrames.h"
#include "trim/ui/CutRangeAccessible.h"
#include "trim/ui/View_Cut_Preview.h"

namespace {

// The standard gray, red, green and blue.
QColor colourOf(trim::RangeColour colour) {
    switch (colour) {
        case trim::RangeColour::Gray:
            return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        case trim::RangeColour::Red:
            return QColor(255, 0, 0);
        case trim::RangeColour::Green:
            return QColor(0, 255, 0);
        case trim::RangeColour::Blue:
            return QColor(0, 0, 255);
    }
    return Qt::black;
}

}  // namespace

View_Cut_Range::View_Cut_Range(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    trim::installCutRangeAccessibleFactory();
    //: The Cut tab's two-handle control, as a screen reader names it.
    setAccessibleName(qtTrId("IDD_SELECTION_RANGE"));
    updateAccessibleText();
}

platform::PointF View_Cut_Range::fromQt(QPointF point) const {
    return {point.x(), height() - point.y()};
}

void View_Cut_Range::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawRect(painter);
}

void View_Cut_Range::drawRect(QPainter& painter) {
    if (!controller_) {
        painter.fillRect(rect(), colourOf(trim::RangeColour::Gray));
        return;
    }
    const trim::CutRangeDrawing drawing = tracker_.drawRect(
        {static_cast<double>(width()), static_cast<double>(height())}, controller_->playStatus(),
        controller_->percents(), controller_->uCurrentFrame(), controller_->timelineFrames());
    for (const trim::RangeFill& fill : drawing.fills) {
        painter.fillRect(platform::topLeftRect(fill.rect, height()), colourOf(fill.colour));
    }
    if (hasFocus()) {
        drawFocus(painter);
    }
}

void View_Cut_Range::drawFocus(QPainter& painter) {
    QPen pen(palette().color(QPalette::Highlight), 2.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (controller_) {
        const platform::RectF& handle =
            focusedHandle_ == trim::CutHandle::Menor ? tracker_.rectMenor() : tracker_.rectMaior();
        painter.drawRect(platform::topLeftRect(handle, height()).adjusted(-1.0, 1.0, 1.0, -1.0));
    } else {
        painter.drawRect(QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0));
    }
}

void View_Cut_Range::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    mouseDown(fromQt(event->position()));
}

void View_Cut_Range::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    mouseDragged(fromQt(event->position()));
}

void View_Cut_Range::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    mouseUp();
}

void View_Cut_Range::mouseDown(platform::PointF point) {
    tracker_.mouseDown(point);
    // A click on a handle also gives it the keyboard.
    if (tracker_.b_Dragging_Menor()) {
        setFocusedHandle(trim::CutHandle::Menor);
    } else if (tracker_.b_Dragging_Maior()) {
        setFocusedHandle(trim::CutHandle::Maior);
    }
    if (controller_ && controller_->playStatus() == trim::PlayStatus::Stopped &&
        (tracker_.b_Dragging_Menor() || tracker_.b_Dragging_Maior())) {
        // Pressing a handle shows its frame before it moves.
        controller_->setPreviewHandle(focusedHandle_);
        if (controller_->preview()) {
            controller_->preview()->update();
        }
    }
}

void View_Cut_Range::mouseDragged(platform::PointF point) {
    if (!controller_ || !controller_->preview()) {
        return;
    }
    const std::optional<trim::CutPercents> percents =
        tracker_.mouseDragged(point.x, controller_->preview()->width(), controller_->playStatus(),
                              controller_->percents());
    if (!percents) {
        return;
    }
    const trim::CutHandle dragged =
        tracker_.b_Dragging_Menor() ? trim::CutHandle::Menor : trim::CutHandle::Maior;
    const std::optional<float> atPointer =
        trim::percentAtPointer(point.x, controller_->preview()->width());
    // The preview follows the pointer, also once the ends have crossed.
    controller_->setPreviewHandle(trim::handleAtPercent(*percents, *atPointer, dragged));
    controller_->setPercents(*percents);
    redrawWithPreview();
}

void View_Cut_Range::mouseUp() {
    tracker_.mouseUp();
}

void View_Cut_Range::moveFocusedHandle(std::int64_t frames) {
    if (!controller_) {
        return;
    }
    applyKeyMove(trim::moveCutHandleByFrames(controller_->percents(), focusedHandle_, frames,
                                             controller_->timelineFrames()));
}

void View_Cut_Range::moveFocusedHandleToEnd(bool toEnd) {
    if (!controller_) {
        return;
    }
    applyKeyMove(trim::moveCutHandleToEnd(controller_->percents(), focusedHandle_, toEnd,
                                          controller_->timelineFrames()));
}

void View_Cut_Range::applyKeyMove(trim::CutPercents after) {
    if (controller_->playStatus() != trim::PlayStatus::Stopped) {
        return;
    }
    controller_->setPreviewHandle(focusedHandle_);
    if (after == controller_->percents()) {
        if (controller_->preview()) {
            controller_->preview()->update();
        }
        return;
    }
    controller_->setPercents(after);
    redrawWithPreview();
}

void View_Cut_Range::redrawWithPreview() {
    update();
    if (controller_ && controller_->preview()) {
        controller_->preview()->update();
    }
    updateAccessibleText();
    const int child = focusedHandle_ == trim::CutHandle::Menor ? 0 : 1;
    QAccessibleValueChangeEvent event(this, handlePercent(focusedHandle_));
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void View_Cut_Range::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            moveFocusedHandle(-1);
            break;
        case Qt::Key_Right:
            moveFocusedHandle(1);
            break;
        case Qt::Key_Home:
            moveFocusedHandleToEnd(false);
            break;
        case Qt::Key_End:
            moveFocusedHandleToEnd(true);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void View_Cut_Range::focusInEvent(QFocusEvent* event) {
    // Tab arrives on the lower handle, Shift+Tab on the upper one.
    if (event->reason() == Qt::TabFocusReason) {
        setFocusedHandle(trim::CutHandle::Menor);
    } else if (event->reason() == Qt::BacktabFocusReason) {
        setFocusedHandle(trim::CutHandle::Maior);
    }
    update();
    QWidget::focusInEvent(event);
}

void View_Cut_Range::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

bool View_Cut_Range::focusNextPrevChild(bool next) {
    // The two handles are two stops in the focus chain.
    if (next && focusedHandle_ == trim::CutHandle::Menor) {
        setFocusedHandle(trim::CutHandle::Maior);
        return true;
    }
    if (!next && focusedHandle_ == trim::CutHandle::Maior) {
        setFocusedHandle(trim::CutHandle::Menor);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void View_Cut_Range::setFocusedHandle(trim::CutHandle handle) {
    if (handle == focusedHandle_) {
        return;
    }
    focusedHandle_ = handle;
    update();
    updateAccessibleText();
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(handle == trim::CutHandle::Menor ? 0 : 1);
        QAccessible::updateAccessibility(&event);
    }
}

QString View_Cut_Range::handleName(trim::CutHandle handle) {
    //: The range's first handle, as a screen reader names it.
    return handle == trim::CutHandle::Menor ? qtTrId("IDD_SELECTION_START")
                                            //: The range's last handle.
                                            : qtTrId("IDD_SELECTION_END");
}

float View_Cut_Range::handlePercent(trim::CutHandle handle) const {
    const trim::CutPercents percents = controller_ ? controller_->percents() : trim::CutPercents{};
    return handle == trim::CutHandle::Menor ? percents.f_Cut_Percent_Menor
                                            : percents.f_Cut_Percent_Maior;
}

void View_Cut_Range::updateAccessibleText() {
    setAccessibleDescription(
        QStringLiteral("%1: %2 %")
            .arg(handleName(focusedHandle_))
            .arg(static_cast<double>(handlePercent(focusedHandle_)), 0, 'f', 1));
}

void View_Cut_Range::setController(trim::CutController* controller) {
    controller_ = controller;
    updateAccessibleText();
}

std::uint64_t View_Cut_Range::timelineFrames() const {
    return controller_ ? controller_->timelineFrames() : 0;
}
