#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace recording {
class RecordingController;
}

// The Record tab's live preview: the last grab (cropped to the capture rectangle in region mode),
// fitted and centred on black. Its drawing is where a recording takes its frames: a drawing the
// capture tick asked for appends one frame while recording; exposes, resizes and other repaints
// only draw (see recording::FrameDue). A tick whose frame the view already shows appends it
// without drawing. Apart from what it last drew, everything lives in the recording controller.
class View_Record_Preview : public QWidget {
    Q_OBJECT

  public:
    explicit View_Record_Preview(QWidget* parent = nullptr);

    // The recording it shows and captures for; none draws black.
    void setController(recording::RecordingController* controller) { controller_ = controller; }

    // Draws into `painter` over `area` (view coordinates, top-left origin) and captures the frame
    // when one is due. Main thread only.
    void drawRect(QPainter& painter, const QRect& area);

    // The fitted rectangle of the current frame in view coordinates (lower-left origin).
    platform::RectF fitRectangle() const;

    std::uint64_t drawings() const { return drawings_; }

    // True when the last drawing showed `frame` (the same pixels) at the view's present size.
    bool shows(const platform::Image& frame) const;

    // Asks for a drawing of `frame` that repaints only where it differs from `previous`, the
    // frame the view shows now: `changed` in `frame`'s pixels (x from the left, y from the top).
    // Repaints all of the view when it shows something else. Main thread only.
    void updateChangedPart(const platform::Image& previous, const platform::Image& frame,
                           const platform::RectF& changed);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    platform::RectF fitOf(platform::SizeF imageSize) const;

    recording::RecordingController* controller_ = nullptr;
    std::uint64_t drawings_ = 0;
    platform::Image shown_;
    QSize shownAt_;
    // A partial repaint asked for: drawing at least this area on top of `partialBase_` shows
    // the whole new frame.
    QRect pendingPartial_;
    platform::Image partialBase_;
};
