#include "region/CaptureModeController.h"
#include "region/OverlayPainting.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "app/AppHarness.h"
#include "app/ui/MainWindow.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "region/ui/View_Transparent_Region.h"
#include "region/ui/Window_Transparent_Region.h"

namespace {

using region::OverlayCoordinates;

TEST(OverlayCoordinates, FlipsYOnceAtTheViewBoundary) {
    const OverlayCoordinates coordinates(900);
    EXPECT_EQ(coordinates.toView(platform::PointF{560, 330}), QPointF(560, 570));
    EXPECT_EQ(coordinates.toView(platform::RectF{560, 330, 445, 375}), QRectF(560, 195, 445, 375));
    EXPECT_EQ(coordinates.fromView(QPointF(1000.5, 200.25)), (platform::PointF{1000.5, 699.75}));
}

// The handles after dragging handle 4 to (1000.7, 700.2): the rectangle (560, 330, 445, 375).
class PaintedOverlay : public ::testing::Test {
  protected:
    void SetUp() override {
        squares = region::placeHandleSquares({1440, 900}, {320, 240});
        region::dragHandleSquare(squares, region::kHandleUpperRight, {1000.7, 700.2});
        drawing = *region::overlayDrawing(squares);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        region::paintOverlayDrawing(painter, drawing, coordinates);
    }

    region::ScreenPointSquares squares;
    region::OverlayDrawing drawing;
    const OverlayCoordinates coordinates{900};
    QImage image{1440, 900, QImage::Format_ARGB32_Premultiplied};
};

TEST_F(PaintedOverlay, PaintsEachPartInItsColourAndNothingElse) {
    struct Case {
        const char* what;
        QPoint pixel;  // top-left view pixel
        QRgb colour;
    } cases[] = {
        {"outline, top edge", {700, 195}, qRgb(0, 0, 255)},
        {"outline, bottom edge", {700, 570}, qRgb(0, 0, 255)},
        {"outline, left edge", {560, 400}, qRgb(0, 0, 255)},
        {"outline, right edge", {1005, 400}, qRgb(0, 0, 255)},
        {"upper-right square", {1005, 192}, qRgb(0, 255, 0)},
        {"lower-left square", {557, 573}, qRgb(0, 255, 0)},
        {"confirm square", {778, 379}, qRgb(255, 0, 0)},
        {"cross over the confirm square", {782, 383}, qRgb(0, 0, 0)},
        {"inside the rectangle", {650, 300}, qRgba(0, 0, 0, 0)},
        {"outside the rectangle", {100, 100}, qRgba(0, 0, 0, 0)},
        {"outline is not moved by the flip", {700, 330}, qRgba(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(image.pixel(c.pixel), c.colour);
    }
}

TEST_F(PaintedOverlay, ShapeHoldsExactlyThePaintedPixels) {
    const QRect screen(0, 0, 1440, 900);
    const QRegion shape = region::overlayDrawingRegion(drawing, coordinates, screen);
    ASSERT_FALSE(shape.isEmpty());
    const QRect reach = shape.boundingRect().adjusted(-8, -8, 8, 8).intersected(screen);
    int mismatches = 0;
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const bool painted = qAlpha(image.pixel(x, y)) == 255;
            EXPECT_EQ(qAlpha(image.pixel(x, y)) == 0, !painted) << "partly covered pixel";
            if (painted != shape.contains(QPoint(x, y)) && ++mismatches <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") painted " << painted;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(OverlayShape, HandlesOffTheScreenLeaveANonEmptyShapeThatShowsNothing) {
    auto squares = region::placeHandleSquares({1440, 900}, {320, 240});
    for (auto& square : squares) {
        square = region::FrameDimension(square.x() + 5000, square.y());
    }
    const auto drawing = *region::overlayDrawing(squares);
    EXPECT_TRUE(region::overlayDrawingRegion(drawing, OverlayCoordinates(900), {0, 0, 1440, 900})
                    .isEmpty());
}

TEST(OverlayWindow, LoadsOverTheMainWindowsScreenShapedToItsDrawing) {
    testsupport::AppHarness harness;
    AppDelegate& app = harness.app();
    app.captureChoice().set_size_Region({320, 240});
    Window_Transparent_Region overlay(app.captureMode());
    overlay.windowTransparentRegion();

    const QRect screen = app.window->screen()->geometry();
    EXPECT_EQ(overlay.geometry(), screen);
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(overlay.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_FALSE(overlay.b_Mouse_Down());
    EXPECT_EQ(overlay.i_button_index(), -1);
    EXPECT_EQ(app.captureChoice().arrayScreenPointSquare(),
              region::placeHandleSquares(app.recordingModel().size_Screen(),
                                         app.captureChoice().size_Region()));

    // No compositing manager on this platform: the window shows only what it draws.
    View_Transparent_Region* view = overlay.viewTransparentRegion();
    ASSERT_TRUE(view->isShaped());
    EXPECT_EQ(overlay.mask(),
              region::overlayDrawingRegion(
                  *region::overlayDrawing(app.captureChoice().arrayScreenPointSquare()),
                  view->coordinates(), view->rect()));

    // A drag reshapes the window along with the redraw it requests.
    overlay.mouseDown({app.captureChoice().arrayScreenPointSquare()[4].x() + 5,
                       app.captureChoice().arrayScreenPointSquare()[4].y() + 5});
    overlay.mouseDragged({10, 10});
    EXPECT_TRUE(
        overlay.mask().contains(view->coordinates().toView(platform::PointF{12, 12}).toPoint()));

    // Drawing publishes the rectangle.
    app.captureChoice().set_rect_Screen_Region({});
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    view->drawRect(painter);
    EXPECT_EQ(app.captureChoice().rect_Screen_Region(),
              region::boundingRectOfHandleSquares(app.captureChoice().arrayScreenPointSquare()));
}

}  // namespace
