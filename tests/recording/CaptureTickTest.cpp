#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "app/ui/MainWindow.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "recording/ui/View_Record_Preview.h"
#include "region/CaptureChoice.h"

using namespace testsupport;

namespace {

TEST(CaptureTick, LeavesOwnWindowsOutAndStoresTheGrab) {
    RecordingHarness h;
    h.launch();
    h.screen().queueWindowList({
        windowInfo(11, "Vantelo", 100),
        windowInfo(12, "XTerm", 200),
        windowInfo(13, "Hidden", 300, /*sharingState=*/0),
        windowInfo(14, "Vantelo Tools", 400),
        windowInfo(15, "", 500),
    });
    const platform::Image grab = solidImage(64, 48, {10, 20, 30, 255});
    h.screen().queueImage(grab);
    ASSERT_TRUE(h.tick());

    AppDelegate& app = h.app();
    ASSERT_EQ(app.recordingModel().arrayController().size(), 4u);
    ASSERT_NE(app.recordingModel().windowListData(), nullptr);
    EXPECT_EQ(app.recordingModel().windowListData()->order, 4);
    std::vector<std::int32_t> orders;
    for (const auto& entry : app.recordingModel().arrayController()) {
        orders.push_back(entry.windowOrder);
    }
    EXPECT_EQ(orders, (std::vector<std::int32_t>{0, 1, 2, 3}));
    ASSERT_EQ(app.recordingModel().arrayWindowsMinusScreenCamera().size(), 2u);
    EXPECT_EQ(app.recordingModel().arrayWindowsMinusScreenCamera()[0].applicationName,
              "XTerm (200)");
    EXPECT_EQ(app.recordingModel().arrayWindowsMinusScreenCamera()[1].applicationName,
              "((unknown)) (500)");
    ASSERT_FALSE(h.screen().composedRequests().empty());
    EXPECT_EQ(h.screen().composedRequests().back(), (std::vector<std::uint64_t>{12, 15}));
    EXPECT_TRUE(app.recordingModel().imgScreenCapture().sharesPixelsWith(grab));
    EXPECT_TRUE(app.recordingModel().imageScreenCaptureFinal().sharesPixelsWith(grab));
}

// The grab's density comes from the desktop's size in points, never from how its width compares
// with one screen's: twice as wide at the same height is two monitors, not double density.
TEST(CaptureTick, GrabDensityComesFromTheDesktopAndAFailedGrabKeepsThePrevious) {
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    const double w = desktop.width();
    const double h = desktop.height();
    struct Case {
        const char* name;
        int grabWidth;
        int grabHeight;
        platform::SizeF stored;
    };
    const Case cases[] = {
        {"one pixel per point stays", desktop.width(), desktop.height(), {w, h}},
        {"double density both ways is halved", 2 * desktop.width(), 2 * desktop.height(), {w, h}},
        {"twice as wide is not denser", 2 * desktop.width(), desktop.height(), {2 * w, h}},
        {"one pixel off stays", desktop.width() + 1, desktop.height(), {w + 1, h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHarness harness;
        harness.launch();
        // A screen half as wide as the grab once decided the density.
        platform::RectF halfWide = harness.app().recordingModel().frame_Screen();
        halfWide.width = c.grabWidth / 2.0;
        harness.app().recordingModel().set_frame_Screen(halfWide);
        const platform::Image grab = solidImage(c.grabWidth, c.grabHeight, {1, 2, 3, 255});
        harness.screen().queueImage(grab);
        harness.screen().queueImage({});
        ASSERT_TRUE(harness.tick());
        EXPECT_EQ(harness.app().recordingModel().imgScreenCapture().size(), c.stored);
        EXPECT_TRUE(harness.app().recordingModel().imgScreenCapture().sharesPixelsWith(grab));
        ASSERT_TRUE(harness.tick());
        EXPECT_TRUE(harness.app().recordingModel().imgScreenCapture().sharesPixelsWith(grab))
            << "kept after a failed grab";
    }
}

TEST(CaptureTick, UnavailableSourceSaysSoOnceAndTheAppStaysUsable) {
    RecordingHarness h;
    h.screen().setUnavailableReason({"IDD_SCREEN_X11_XWAYLAND"});
    h.screen().queueImage(solidImage(32, 32, {0, 0, 255, 255}));
    h.launch();
    ASSERT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(h.harness.dialogs.alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(h.harness.dialogs.alerts[0].informativeText, "IDD_SCREEN_X11_XWAYLAND");
    EXPECT_EQ(h.app().recording().captureUnavailableReason, "IDD_SCREEN_X11_XWAYLAND");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.tick());
    }
    EXPECT_TRUE(h.screen().composedRequests().empty());
    EXPECT_TRUE(h.app().recordingModel().imgScreenCapture().isEmpty());
    EXPECT_EQ(h.harness.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(h.app().btnRecordRecord->isEnabled());
    EXPECT_FALSE(h.harness.exitStatus.has_value());
}

// The region is a lower-left rectangle on the screen image: (100, 200, 320, 240) on 1440 x 900
// covers rows 460 to 699 counted from the top. The preview shows it fitted and centred on black.
// A grab that hands out the frame the preview already shows needs no drawing; the recording
// still gets its frame every tick, stored once.
TEST(LivePreview, AnUnchangedGrabIsAppendedWithoutDrawing) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    View_Record_Preview* view = app.viewRecordPreview;
    const auto drawingsAfter = [&](int ticks) {
        const auto before = view->drawings();
        for (int i = 0; i < ticks; ++i) {
            EXPECT_TRUE(h.tick());
        }
        QCoreApplication::processEvents();
        return view->drawings() - before;
    };
    h.screen().queueImage(solidImage(64, 48, {10, 20, 30, 255}));
    EXPECT_EQ(drawingsAfter(1), 1u);
    app.OnRecordRecord(app.btnRecordRecord);
    EXPECT_EQ(drawingsAfter(3), 0u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 3u);

    // Region mode crops the same pixels to the same frame each time.
    app.captureChoice().set_i_Type_Screen_Capture(1);
    app.captureChoice().set_rect_Screen_Region({8, 8, 32, 24});
    EXPECT_EQ(drawingsAfter(1), 1u);
    EXPECT_EQ(drawingsAfter(2), 0u);
    app.captureChoice().set_rect_Screen_Region({0, 0, 32, 24});
    EXPECT_EQ(drawingsAfter(2), 1u);

    // A new grab is drawn; a redraw of the whole view keeps it counted as shown.
    h.screen().queueImage(solidImage(64, 48, {90, 20, 30, 255}));
    EXPECT_EQ(drawingsAfter(2), 1u);
    view->repaint();
    EXPECT_EQ(drawingsAfter(1), 0u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 11u);
    app.recordingModel().array_Images().waitUntilPacked();
    EXPECT_EQ(app.recordingModel().array_Images().storedFrameCount(), 4u);
}

// Recording at 60 fps a screen that changes nearly everywhere, the preview draws every other
// frame while every frame is recorded; small changes and frames while not recording are drawn
// each tick.
TEST(LivePreview, LargeChangesWhileRecordingAreDrawnAtMostThirtyTimesASecond) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    View_Record_Preview* view = app.viewRecordPreview;
    auto clock = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    app.recording().previewClock = [&] { return clock; };
    int shade = 0;
    const auto drawingsAfter = [&](int ticks, std::optional<platform::RectF> changed) {
        const auto before = view->drawings();
        for (int i = 0; i < ticks; ++i) {
            h.screen().queueImage(solidImage(64, 48, {std::uint8_t(++shade), 20, 30, 255}));
            h.screen().setChangedInLastGrab(changed);
            EXPECT_TRUE(h.tick());
            QCoreApplication::processEvents();
            clock += std::chrono::microseconds(16'667);
        }
        return view->drawings() - before;
    };
    const platform::RectF everywhere{0, 0, 64, 48};
    EXPECT_EQ(drawingsAfter(6, everywhere), 6u);
    app.OnRecordRecord(app.btnRecordRecord);
    EXPECT_EQ(drawingsAfter(12, everywhere), 6u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 12u);
    EXPECT_EQ(drawingsAfter(6, platform::RectF{4, 4, 8, 8}), 6u);
    // At 30 fps every frame is drawn.
    const auto before = view->drawings();
    for (int i = 0; i < 6; ++i) {
        h.screen().queueImage(solidImage(64, 48, {std::uint8_t(++shade), 20, 30, 255}));
        h.screen().setChangedInLastGrab(everywhere);
        EXPECT_TRUE(h.tick());
        QCoreApplication::processEvents();
        clock += std::chrono::microseconds(33'333);
    }
    EXPECT_EQ(view->drawings() - before, 6u);
    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 24u);
}

// A frame that differs from the one shown in a small part repaints only that part, and what
// the view then shows is the new frame, as a full drawing would show it.
TEST(LivePreview, AChangedPartOfTheScreenRepaintsOnlyThatPart) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    View_Record_Preview* view = app.viewRecordPreview;
    struct PaintLog : QObject {
        std::vector<QRect> rects;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                rects.push_back(static_cast<QPaintEvent*>(event)->rect());
            }
            return false;
        }
    } log;
    view->installEventFilter(&log);
    QImage picture(640, 400, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 200));
    const auto asFrame = [](const QImage& image) {
        std::vector<std::uint8_t> pixels(image.constBits(),
                                         image.constBits() + image.sizeInBytes());
        return platform::Image::fromBgra(image.width(), image.height(), image.bytesPerLine(),
                                         std::move(pixels));
    };
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        QWidget* top = view->window();
        const QPoint at = view->mapTo(top, QPoint(0, 0));
        return view->screen()
            ->grabWindow(top->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    h.screen().queueImage(asFrame(picture));
    ASSERT_TRUE(h.tick());
    onScreen();
    log.rects.clear();

    for (int y = 40; y < 80; ++y) {
        for (int x = 300; x < 360; ++x) {
            picture.setPixel(x, y, qRgb(250, 200, 0));
        }
    }
    h.screen().queueImage(asFrame(picture));
    h.screen().setChangedInLastGrab(platform::RectF{300, 40, 60, 40});
    ASSERT_TRUE(h.tick());
    const QImage partly = onScreen();
    ASSERT_EQ(log.rects.size(), 1u);
    EXPECT_LT(log.rects[0].width() * log.rects[0].height(), view->width() * view->height() / 10);
    EXPECT_TRUE(view->shows(app.recordingModel().imageScreenCaptureFinal()));
    view->repaint();
    // Qt's smoothing may round a clipped edge one step differently.
    const QImage whole = onScreen();
    ASSERT_EQ(whole.size(), partly.size());
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = partly.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 2);

    // Another partial repaint in between: the view no longer knows what it shows, so all of it.
    view->update(QRect(0, 0, 10, 10));
    QCoreApplication::processEvents();
    log.rects.clear();
    h.screen().queueImage(asFrame(picture));
    ASSERT_TRUE(h.tick());
    onScreen();
    ASSERT_FALSE(log.rects.empty());
    EXPECT_EQ(log.rects.back(), view->rect());
    view->removeEventFilter(&log);
}

// Only a frame that follows the frame appended before it, grab after grab, is packed as the
// part the screen source says changed; after a pause the whole frame is packed again.
TEST(CaptureTick, OnlyConsecutiveFramesArePackedAsTheirChangedPart) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    const auto withBlock = [](Bgra background, Bgra block) {
        platform::Image base = solidImage(64, 48, background);
        std::vector<std::uint8_t> pixels(base.bits(), base.bits() + 64 * 48 * 4);
        for (int y = 10; y < 20; ++y) {
            for (int x = 30; x < 40; ++x) {
                std::memcpy(&pixels[(y * 64 + x) * 4], &block, 4);
            }
        }
        return platform::Image::fromBgra(64, 48, 64 * 4, std::move(pixels));
    };
    const platform::Image red = solidImage(64, 48, {0, 0, 200, 255});
    const platform::Image redWithBlock = withBlock({0, 0, 200, 255}, {0, 200, 0, 255});
    const platform::Image green = solidImage(64, 48, {0, 200, 0, 255});
    const platform::Image blue = solidImage(64, 48, {200, 0, 0, 255});
    app.OnRecordRecord(app.btnRecordRecord);
    h.screen().queueImage(red);
    ASSERT_TRUE(h.tick());
    h.screen().queueImage(redWithBlock);
    h.screen().setChangedInLastGrab(platform::RectF{30, 10, 10, 10});
    ASSERT_TRUE(h.tick());
    app.OnRecordPause(app.btnRecordPause);
    h.screen().queueImage(green);
    h.screen().setChangedInLastGrab(std::nullopt);
    ASSERT_TRUE(h.tick());
    app.OnRecordRecord(app.btnRecordRecord);
    // Said to have changed in a corner only, but the frame appended before it is two grabs back.
    h.screen().queueImage(blue);
    h.screen().setChangedInLastGrab(platform::RectF{0, 0, 2, 2});
    ASSERT_TRUE(h.tick());
    app.recordingModel().array_Images().waitUntilPacked();
    const platform::Image expected[] = {red, redWithBlock, blue};
    ASSERT_EQ(app.recordingModel().array_Images().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const platform::Image frame = app.recordingModel().array_Images().frame(i);
        ASSERT_EQ(frame.pixelWidth(), 64);
        for (int y = 0; y < 48; ++y) {
            ASSERT_EQ(std::memcmp(frame.row(y), expected[i].row(y), 64 * 4), 0)
                << "frame " << i << " row " << y;
        }
    }
}

TEST(LivePreview, RegionCropIsTakenFromTheBottomAndFittedOnBlack) {
    RecordingHarness h;
    h.launch();
    AppDelegate& app = h.app();
    QImage screen(1440, 900, QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(0, 0, 255));
    for (int y = 460; y < 700; ++y) {
        for (int x = 100; x < 420; ++x) {
            screen.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    // A green block at the region's top-left corner.
    for (int y = 460; y < 468; ++y) {
        for (int x = 100; x < 108; ++x) {
            screen.setPixel(x, y, qRgb(0, 255, 0));
        }
    }
    std::vector<std::uint8_t> pixels(screen.constBits(), screen.constBits() + screen.sizeInBytes());
    h.screen().queueImage(
        platform::Image::fromBgra(1440, 900, screen.bytesPerLine(), std::move(pixels)));
    platform::RectF wide = app.recordingModel().frame_Screen();
    wide.width = 1440;
    app.recordingModel().set_frame_Screen(wide);
    app.captureChoice().set_i_Type_Screen_Capture(1);
    app.captureChoice().set_rect_Screen_Region({100, 200, 320, 240});
    ASSERT_TRUE(h.tick());

    const platform::Image& frame = app.recordingModel().imageScreenCaptureFinal();
    ASSERT_EQ(frame.size(), (platform::SizeF{320, 240}));
    EXPECT_EQ(frame.row(0)[1], 255) << "top-left is the marker";
    EXPECT_EQ(frame.row(120)[160 * 4 + 2], 255) << "inside is red";
    EXPECT_EQ(frame.row(239)[319 * 4 + 0], 0) << "no blue from outside the region";

    View_Record_Preview* view = app.viewRecordPreview;
    const platform::RectF fit = view->fitRectangle();
    EXPECT_GT(fit.width, 0.0);
    const QImage shown = view->grab().toImage();
    const double top = view->height() - fit.y - fit.height;
    EXPECT_EQ(QColor(shown.pixel(fit.x + fit.width / 2, top + fit.height / 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(static_cast<int>(fit.x) + 3, static_cast<int>(top) + 3)),
              QColor(0, 255, 0));
    if (fit.x >= 2) {
        EXPECT_EQ(QColor(shown.pixel(0, view->height() / 2)), QColor(0, 0, 0));
    }
    if (top >= 2) {
        EXPECT_EQ(QColor(shown.pixel(view->width() / 2, 0)), QColor(0, 0, 0));
    }
}

}  // namespace
