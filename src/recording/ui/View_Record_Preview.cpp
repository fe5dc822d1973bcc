#include "recording/ui/View_Record_Preview.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/QtDrawing.h"
#include "platform/qt/StripDrawing.h"
#include "recording/BestFitFrame.h"
#include "recording/RecordingController.h"

View_Record_Preview::View_Record_Preview(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted each time, and nothing but the tick and the window system repaints
    // the view: no background erase, no hover tracking.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_Hover, false);
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
}

void View_Record_Preview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawRect(painter, event->rect());
}

platform::RectF View_Record_Preview::fitRectangle() const {
    return controller_ ? fitOf(controller_->imageScreenCaptureFinal().size()) : platform::RectF{};
}

platform::RectF View_Record_Preview::fitOf(platform::SizeF imageSize) const {
    return recording::return_Best_Fit_Frame(
        imageSize, {static_cast<double>(width()), static_cast<double>(height())});
}

bool View_Record_Preview::shows(const platform::Image& frame) const {
    return !frame.isEmpty() && frame.sharesPixelsWith(shown_) && frame.size() == shown_.size() &&
           shownAt_ == size();
}

void View_Record_Preview::updateChangedPart(const platform::Image& previous,
                                            const platform::Image& frame,
                                            const platform::RectF& changed) {
    const platform::RectF fit = fitOf(frame.size());
    if (!shows(previous) || previous.size() != frame.size() || frame.pixelWidth() <= 0 ||
        frame.pixelHeight() <= 0 || fit.width <= 0 || fit.height <= 0) {
        update();
        return;
    }
    // From pixels to the view, with a margin for the smoothing that reaches past the edges.
    const double sx = fit.width / frame.pixelWidth();
    const double sy = fit.height / frame.pixelHeight();
    const QRectF fitOnView = platform::topLeftRect(fit, height());
    const QRectF onView(fitOnView.x() + changed.x * sx, fitOnView.y() + changed.y * sy,
                        changed.width * sx, changed.height * sy);
    const QRect area = onView.toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
    if (area.isEmpty()) {
        update();
        return;
    }
    pendingPartial_ = pendingPartial_.isEmpty() ? area : pendingPartial_ | area;
    partialBase_ = previous;
    update(area);
}

void View_Record_Preview::drawRect(QPainter& painter, const QRect& area) {
    ++drawings_;
    // Drawn over the frame shown, the asked-for part makes the new frame whole; any other
    // partial repaint leaves the view's picture unknown, so the next tick draws all of it.
    const bool completesPartial =
        !pendingPartial_.isEmpty() && area.contains(pendingPartial_) && shows(partialBase_);
    pendingPartial_ = {};
    partialBase_ = {};
    shown_ = {};
    painter.fillRect(area, Qt::black);
    if (!controller_) {
        return;
    }
    if (!controller_->captureUnavailableReason.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         controller_->captureUnavailableReason);
        return;
    }
    const platform::Image& frame = controller_->imageScreenCaptureFinal();
    const platform::RectF fit = fitRectangle();
    if (frame.isEmpty() || fit.width <= 0.0 || fit.height <= 0.0) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    platform::drawImageInStrips(painter, area, platform::topLeftRect(fit, height()),
                                platform::wrapImage(frame));
    if (area.contains(rect()) || completesPartial) {
        shown_ = frame;
        shownAt_ = size();
    }
}
