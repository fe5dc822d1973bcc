#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <atomic>
#include <cmath>
#include <thread>

#include "CutTabFixture.h"
#include "support/TempDir.h"
#include "support/Wait.h"
#include "trim/CutController.h"
#include "trim/Timeline.h"
#include "trim/ui/Filmstrip.h"
#include "trim/ui/FilmstripFrames.h"
#include "trim/ui/FilmstripView.h"

namespace {

using testsupport::frameColour;
using testsupport::solidFrame;

// The Cut tab's filmstrip over the fixture's ten solid frames.
class FilmstripTab : public testsupport::CutTabTest {
  protected:
    FilmstripView* view() { return app.cut().filmstrip()->view(); }

    QPoint cellCentre(std::uint64_t position) {
        const QRectF cell =
            toQtCell(trim::filmstripCellRect(view()->layout(), view()->scroll(), position));
        return cell.center().toPoint();
    }
    static QRectF toQtCell(const platform::RectF& rect) {
        return {rect.x, rect.y + 4, rect.width, rect.height};
    }

    // Paints until every visible thumbnail has come from the workers; returns the last drawing.
    QImage paintedWithThumbnails() {
        QImage image;
        const bool made = testsupport::waitUntil([&] {
            image = view()->grab().toImage();
            const trim::TimelineRange visible =
                trim::visibleFilmstripFrames(view()->layout(), view()->scroll());
            const int height = static_cast<int>(view()->layout().cellHeight);
            for (std::uint64_t p = visible.first; p < visible.end; ++p) {
                if (!view()->cache().contains({app.timeline().recordedFrameAt(p), height})) {
                    return false;
                }
            }
            return true;
        });
        EXPECT_TRUE(made);
        return view()->grab().toImage();
    }

    void click(std::uint64_t position, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view(), Qt::LeftButton, modifiers, cellCentre(position));
    }

    void wheel(int delta, Qt::KeyboardModifiers modifiers = {}) {
        const QPointF at(view()->width() / 2.0, view()->height() / 2.0);
        QWheelEvent event(at, view()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view(), &event);
    }
};

TEST_F(FilmstripTab, SitsUnderTheRangeAndShowsEveryFrameWithTheSelectionHighlighted) {
    ASSERT_NE(app.cut().filmstrip(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    EXPECT_GT(view()->mapTo(app.window, QPoint()).y(),
              app.viewCutRange->mapTo(app.window, QPoint()).y());

    app.timeline().setPercents({0.0f, 30.0f});  // frames 0 to 2
    view()->setScroll(0);
    const QImage image = paintedWithThumbnails();
    EXPECT_EQ(image.pixelColor(cellCentre(1)).rgb(), frameColour(1).rgb());
    // Frames outside the selection are dimmed.
    const QColor unselected = image.pixelColor(cellCentre(4));
    EXPECT_NE(unselected.rgb(), frameColour(4).rgb());
    EXPECT_LT(unselected.value(), frameColour(4).value());
}

TEST_F(FilmstripTab, ClickSelectsAFrameShiftClickExtendsAndTheHandlesAndPreviewFollow) {
    click(3);
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().selection(), (trim::SelectionFrames{3, 4}));
    EXPECT_EQ(shownFrame(), 3);

    click(5, Qt::ShiftModifier);
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().selection(), (trim::SelectionFrames{3, 6}));
    EXPECT_EQ(shownFrame(), 5);  // the end that moved
    EXPECT_EQ(app.viewCutRange->focusedHandle(), trim::CutHandle::Maior);

    click(1, Qt::ShiftModifier);
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().selection(), (trim::SelectionFrames{1, 4}));
    EXPECT_EQ(shownFrame(), 1);

    // The keys move on from the frame clicked.
    QTest::keyClick(view(), Qt::Key_Right);
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().selection(), (trim::SelectionFrames{2, 3}));

    // During playback the selection stays.
    app.OnCutPlay(nullptr);
    click(7);
    app.cut().updateSelectionFrames();
    EXPECT_EQ(app.timeline().selection(), (trim::SelectionFrames{2, 3}));
    app.OnCutStop(nullptr);
}

TEST_F(FilmstripTab, ShowsTheFramesInTheEditedOrder) {
    using ms = std::chrono::milliseconds;
    app.timeline().setEditList({{{9, ms(100)}, {4, ms(100)}, {6, ms(100)}}});
    const QImage image = paintedWithThumbnails();
    EXPECT_EQ(view()->layout().frameCount, 3u);
    EXPECT_EQ(image.pixelColor(cellCentre(0)).rgb(), frameColour(9).rgb());
    EXPECT_EQ(image.pixelColor(cellCentre(1)).rgb(), frameColour(4).rgb());
    EXPECT_EQ(image.pixelColor(cellCentre(2)).rgb(), frameColour(6).rgb());
}

TEST_F(FilmstripTab, ScrollsAndZoomsWithTheWheelTheBarAndTheButtons) {
    // Ten frames at the largest thumbnails do not fit the window.
    Filmstrip* strip = app.cut().filmstrip();
    strip->zoomInButton()->click();
    strip->zoomInButton()->click();
    EXPECT_EQ(view()->zoom(), trim::kFilmstripZoomLevels - 1);
    EXPECT_FALSE(strip->zoomInButton()->isEnabled());
    ASSERT_GT(trim::filmstripMaxScroll(view()->layout()), 0.0);
    const int height = view()->height();

    wheel(-120);
    EXPECT_GT(view()->scroll(), 0.0);
    EXPECT_EQ(strip->scrollBar()->value(), static_cast<int>(std::lround(view()->scroll())));
    strip->scrollBar()->setValue(0);
    EXPECT_EQ(view()->scroll(), 0.0);

    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(view()->zoom(), trim::kFilmstripZoomLevels - 2);
    EXPECT_LT(view()->height(), height);
    strip->zoomOutButton()->click();
    EXPECT_EQ(view()->zoom(), trim::kFilmstripZoomLevels - 3);

    // Playback keeps the frame playing in sight.
    strip->zoomInButton()->click();
    strip->zoomInButton()->click();
    app.OnCutPlay(nullptr);
    for (int tick = 0; tick < 9; ++tick) {
        app.TimerRefreshPlayRoutine();
        const trim::TimelineRange visible =
            trim::visibleFilmstripFrames(view()->layout(), view()->scroll());
        EXPECT_GE(app.uCurrentFrame(), visible.first);
        EXPECT_LT(app.uCurrentFrame(), visible.end);
    }
    EXPECT_GT(view()->scroll(), 0.0);
    app.OnCutStop(nullptr);
}

TEST(FilmstripPaint, NeverWaitsForAThumbnailAndDrawsItOnceMade) {
    trim::Timeline timeline(
        {.frameCount = [] { return std::uint64_t{4}; }, .fps = [] { return std::uint64_t{10}; }});
    std::atomic<bool> released{false};
    const QColor colour(200, 40, 90);
    FilmstripView view(timeline,
                       [&]() -> trim::ThumbnailLoader::FrameReader {
                           return [&](std::uint64_t) {
                               while (!released) {
                                   std::this_thread::yield();
                               }
                               return solidFrame(320, 180, colour);
                           };
                       },
                       {});
    view.resize(600, view.sizeHint().height());
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const QPoint centre(64, 4 + 36);
    {
        QPainter painter(&image);
        view.drawStrip(painter);  // returns while every read is held up
    }
    EXPECT_EQ(image.pixelColor(centre), QColor(72, 72, 72));  // the placeholder
    released = true;
    ASSERT_TRUE(testsupport::waitUntil([&] { return view.cache().size() == 4; }));
    {
        QPainter painter(&image);
        view.drawStrip(painter);
    }
    EXPECT_EQ(image.pixelColor(centre).rgb(), colour.rgb());
}

TEST(FilmstripFrames, ReadsTheListAndElseTheFrameFiles) {
    // The list holds frame 0; frame 1 is only on disk, as for a recording kept as files.
    recording::CompressedFrameList list;
    list.append(solidFrame(16, 9, QColor(10, 20, 30)));
    list.waitUntilPacked();
    testsupport::TempDir folder;
    QImage file(32, 18, QImage::Format_RGB32);
    file.fill(QColor(200, 100, 50));
    ASSERT_TRUE(file.save(QString::fromStdString((folder / "frame1.png").string())));
    const trim::ThumbnailLoader::FrameReader read =
        trim::filmstripFrameReader(list, [&](std::uint64_t recorded) {
            return (folder / ("frame" + std::to_string(recorded) + ".png")).string();
        });

    const platform::Image held = read(0);
    ASSERT_EQ(held.pixelWidth(), 16);
    EXPECT_EQ(held.bits()[0], 30);  // B, G, R, A
    const platform::Image onDisk = read(1);
    ASSERT_EQ(onDisk.pixelWidth(), 32);
    ASSERT_EQ(onDisk.pixelHeight(), 18);
    EXPECT_EQ(onDisk.row(5)[0], 50);
    EXPECT_EQ(onDisk.row(5)[2], 200);
    EXPECT_TRUE(read(2).isEmpty());  // neither: the placeholder stays
    EXPECT_TRUE(trim::filmstripFrameReader(list, {})(1).isEmpty());
}

}  // namespace
