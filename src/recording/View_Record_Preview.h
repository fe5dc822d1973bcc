#pragma once

#include <QWidget>

#include "platform/Geometry.h"

class AppDelegate;

// The Record tab's live preview: the last grab (cropped to the capture rectangle in region mode),
// fitted and centred on black. Its drawing is where a recording takes its frames: a drawing the
// capture tick asked for appends one frame while recording; exposes, resizes and other repaints
// only draw. It keeps no state of its own: everything lives in the controller.
class View_Record_Preview : public QWidget {
    Q_OBJECT

  public:
    explicit View_Record_Preview(QWidget* parent = nullptr);

    // Draws into `painter` over `area` (view coordinates, top-left origin) and captures the frame
    // when one is due. Main thread only.
    void drawRect(QPainter& painter, const QRect& area);

    // The fitted rectangle of the current frame in view coordinates (lower-left origin).
    platform::RectF fitRectangle() const;

    std::uint64_t drawings() const { return drawings_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::uint64_t drawings_ = 0;
};
