#pragma once

#include <QWidget>

#include "region/OverlayPainting.h"

class QPainter;
class Window_Transparent_Region;

// The overlay's only view: it publishes the capture rectangle and draws the outline and the five
// handles, nothing else. Its mouse events go to the overlay window, in overlay coordinates.
class View_Transparent_Region : public QWidget {
    Q_OBJECT

  public:
    explicit View_Transparent_Region(QWidget* parent = nullptr);

    void setWindowController(Window_Transparent_Region* controller) { controller_ = controller; }

    region::OverlayCoordinates coordinates() const;

    // Publishes `rect_Screen_Region` from the handles, then paints them with `painter`.
    void drawRect(QPainter& painter);
    // The redraw request of a drag; a shaped window also takes the new shape here.
    void setNeedsDisplay();
    // Restricts the window to the drawn pixels (for servers without a compositing manager).
    void setShaped(bool shaped);
    bool isShaped() const { return shaped_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateShape();

    Window_Transparent_Region* controller_ = nullptr;
    bool shaped_ = false;
};
