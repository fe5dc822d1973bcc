#pragma once

#include <QWidget>

#include "platform/Geometry.h"
#include "trim/CutRangeTracker.h"
#include "trim/HandleKeys.h"

class QPainter;

namespace trim {
class CutController;
}

// The Cut tab's range control: two red handles around a green band while playback is stopped,
// a blue playhead while it runs or is paused. Its logic works in the control's own lower-left
// coordinates; Qt's events are converted once, here. The keyboard moves the focused handle by one
// frame with Left and Right (comma and period do so anywhere on the Cut tab), to the ends with
// Home and End; Tab passes from the lower handle to the upper one. The handles stay in sight
// during playback, when the playhead is drawn over them.
class View_Cut_Range : public QWidget {
    Q_OBJECT

  public:
    explicit View_Cut_Range(QWidget* parent = nullptr);

    // The selection it shows and moves; none draws grey and ignores the pointer and keys.
    void setController(trim::CutController* controller);
    // Frames on the timeline, for the size of one step.
    std::uint64_t timelineFrames() const;

    // The whole drawing, into a painter on this view's area.
    void drawRect(QPainter& painter);
    // Pointer positions in this control's lower-left coordinates.
    void mouseDown(platform::PointF point);
    void mouseDragged(platform::PointF point);
    void mouseUp();
    // Moves the focused handle by whole frames; ignored during playback or without frames.
    void moveFocusedHandle(std::int64_t frames);
    // Moves the focused handle to the start or the end of the recording; the same conditions.
    void moveFocusedHandleToEnd(bool toEnd);

    const trim::CutRangeTracker& tracker() const { return tracker_; }
    trim::CutHandle focusedHandle() const { return focusedHandle_; }
    void setFocusedHandle(trim::CutHandle handle);
    // "Start of selection" or "End of selection".
    static QString handleName(trim::CutHandle handle);
    // The handle's end of the selection as a percentage of the recording.
    float handlePercent(trim::CutHandle handle) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    platform::PointF fromQt(QPointF point) const;
    void drawFocus(QPainter& painter);
    void updateAccessibleText();
    void redrawWithPreview();
    void applyKeyMove(trim::CutPercents after);

    trim::CutController* controller_ = nullptr;
    trim::CutRangeTracker tracker_;
    trim::CutHandle focusedHandle_ = trim::CutHandle::Menor;
};
