#include "trim/ui/FilmstripView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/qt/OwnerThread.h"
#include "platform/qt/QtDrawing.h"
#include "trim/SelectionFrames.h"
#include "trim/Timeline.h"

namespace {

constexpr int kMargin = 4;
constexpr std::size_t kCacheBytes = std::size_t{64} << 20;
// Thumbnails made ahead on each side of the view, in views.
constexpr double kAhead = 1.0;

int thumbnailWorkers() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    return static_cast<int>(std::clamp(cores / 2, 1u, 2u));
}

int cellWidthFor(int height) {
    return static_cast<int>(trim::filmstripCellWidth(height));
}

QRectF toQt(const platform::RectF& rect, int top) {
    return {rect.x, rect.y + top, rect.width, rect.height};
}

}  // namespace

FilmstripView::FilmstripView(trim::Timeline& timeline,
                             std::function<trim::ThumbnailLoader::FrameReader()> makeReader,
                             std::function<void(const trim::FilmstripPick&)> pick, QWidget* parent)
    : QWidget(parent),
      timeline_(timeline),
      makeReader_(std::move(makeReader)),
      pick_(std::move(pick)),
      cache_(kCacheBytes) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    //: The Cut tab's row of thumbnails, as a screen reader names it.
    setAccessibleName(qtTrId("IDD_FILMSTRIP"));
    connect(&timeline_, &trim::Timeline::editListChanged, this, [this] {
        refreshFrames();
        update();
    });
    connect(&timeline_, &trim::Timeline::selectionChanged, this, &FilmstripView::selectionMoved);
    connect(&timeline_, &trim::Timeline::playStateChanged, this, &FilmstripView::followPlayback);
    startLoader();
    refreshFrames();
    setFixedHeight(sizeHint().height());
}

FilmstripView::~FilmstripView() {
    loader_.reset();
}

void FilmstripView::startLoader() {
    loader_.reset();
    loader_ = std::make_unique<trim::ThumbnailLoader>(
        makeReader_(), cellWidthFor,
        [this] {
            // From a worker: drain on the main thread; the queued call dies with this view.
            QMetaObject::invokeMethod(this, &FilmstripView::drainThumbnails, Qt::QueuedConnection);
        },
        thumbnailWorkers());
}

void FilmstripView::recordingChanged() {
    platform::assertOwnerThread(this);
    startLoader();
    cache_.clear();
    anchor_.reset();
    focused_.reset();
    refreshFrames();
    scroll_ = 0.0;
    Q_EMIT scrollChanged();
    update();
}

void FilmstripView::refreshFrames() {
    played_ = timeline_.frames();
    scroll_ = trim::clampFilmstripScroll(layout(), scroll_);
    if (anchor_ && *anchor_ >= played_.size()) {
        anchor_.reset();
    }
    if (focused_ && *focused_ >= played_.size()) {
        focused_.reset();
    }
    Q_EMIT scrollChanged();
}

void FilmstripView::syncFrames() {
    // A recording stored without an edit says so only by its length.
    if (played_.size() != timeline_.frameCount()) {
        refreshFrames();
    }
}

trim::FilmstripLayout FilmstripView::layout() const {
    return trim::filmstripLayout(played_.size(), zoom_, width());
}

QSize FilmstripView::sizeHint() const {
    const trim::FilmstripLayout cells = trim::filmstripLayout(0, zoom_, 0);
    return {static_cast<int>(cells.cellWidth) * 3,
            static_cast<int>(cells.cellHeight) + 2 * kMargin};
}

int FilmstripView::cellTop() const {
    return kMargin;
}

void FilmstripView::setScroll(double scroll) {
    scroll = trim::clampFilmstripScroll(layout(), scroll);
    if (scroll == scroll_) {
        return;
    }
    scroll_ = scroll;
    Q_EMIT scrollChanged();
    update();
}

void FilmstripView::setZoom(int zoom, double anchorX) {
    zoom = std::clamp(zoom, 0, trim::kFilmstripZoomLevels - 1);
    if (zoom == zoom_) {
        return;
    }
    const trim::FilmstripLayout before = layout();
    zoom_ = zoom;
    scroll_ = trim::filmstripScrollAfterZoom(before, layout(), scroll_, anchorX);
    updateGeometry();
    setFixedHeight(sizeHint().height());
    Q_EMIT scrollChanged();
    update();
}

void FilmstripView::zoomBy(int steps) {
    setZoom(zoom_ + steps, width() / 2.0);
}

void FilmstripView::showFrame(std::uint64_t position) {
    syncFrames();
    setScroll(trim::filmstripScrollToShow(layout(), scroll_, position));
}

void FilmstripView::selectionMoved() {
    syncFrames();
    const trim::FilmstripLayout cells = layout();
    const trim::CutPercents percents = timeline_.percents();
    const trim::SelectionFrames now =
        trim::selectedFrames(trim::selectionFrames(percents.f_Cut_Percent_Menor,
                                                   percents.f_Cut_Percent_Maior, cells.frameCount),
                             cells.frameCount);
    // The end that moved stays in sight, as the handle is dragged.
    if (now.uFirstFrame != now.uLastFrame) {
        if (now.uFirstFrame != lastSelection_.uFirstFrame) {
            showFrame(now.uFirstFrame);
        } else if (now.uLastFrame != lastSelection_.uLastFrame) {
            showFrame(now.uLastFrame - 1);
        }
    }
    lastSelection_ = now;
    update();
}

void FilmstripView::followPlayback() {
    if (timeline_.playStatus() != trim::PlayStatus::Stopped) {
        showFrame(timeline_.uCurrentFrame());
    }
    update();
}

void FilmstripView::drainThumbnails() {
    for (auto& [key, image] : loader_->takeReady()) {
        if (!image.isEmpty()) {
            cache_.insert(key, std::move(image));
        }
    }
    update();
}

void FilmstripView::forgetThumbnails() {
    loader_->cancel();
    cache_.clear();
}

void FilmstripView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawStrip(painter);
}

void FilmstripView::drawStrip(QPainter& painter) {
    painter.fillRect(rect(), QColor(38, 38, 38));
    syncFrames();
    const trim::FilmstripLayout cells = layout();
    const trim::TimelineRange visible = trim::visibleFilmstripFrames(cells, scroll_);
    const trim::CutPercents percents = timeline_.percents();
    const trim::SelectionFrames selected =
        trim::selectedFrames(trim::selectionFrames(percents.f_Cut_Percent_Menor,
                                                   percents.f_Cut_Percent_Maior, cells.frameCount),
                             cells.frameCount);
    for (std::uint64_t p = visible.first; p < visible.end; ++p) {
        drawCell(painter, cells, p, p >= selected.uFirstFrame && p < selected.uLastFrame);
    }
    painter.setBrush(Qt::NoBrush);
    if (timeline_.playStatus() != trim::PlayStatus::Stopped) {
        painter.setPen(QPen(QColor(255, 214, 0), 2.0));
        const QRectF cell =
            toQt(trim::filmstripCellRect(cells, scroll_, timeline_.uCurrentFrame()), cellTop());
        painter.drawRect(cell.adjusted(1.0, 1.0, -1.0, -1.0));
    }
    if (hasFocus() && focused_) {
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1.0, Qt::DotLine));
        painter.drawRect(toQt(trim::filmstripCellRect(cells, scroll_, *focused_), cellTop())
                             .adjusted(2, 2, -2, -2));
    }
    requestThumbnails(cells, visible);
}

void FilmstripView::drawCell(QPainter& painter, const trim::FilmstripLayout& cells,
                             std::uint64_t position, bool selected) {
    const QRectF cell = toQt(trim::filmstripCellRect(cells, scroll_, position), cellTop());
    if (selected) {
        painter.fillRect(cell.adjusted(-2.0, -3.0, 2.0, 3.0), palette().color(QPalette::Highlight));
    }
    const trim::ThumbnailKey key{played_[position].recorded, static_cast<int>(cells.cellHeight)};
    if (const platform::Image* thumbnail = cache_.find(key)) {
        painter.fillRect(cell, Qt::black);
        const QSizeF size(thumbnail->pixelWidth(), thumbnail->pixelHeight());
        const QPointF at(cell.x() + (cell.width() - size.width()) / 2.0,
                         cell.y() + (cell.height() - size.height()) / 2.0);
        painter.drawImage(at, platform::wrapImage(*thumbnail));
    } else {
        painter.fillRect(cell, QColor(72, 72, 72));
    }
    if (!selected) {
        painter.fillRect(cell, QColor(0, 0, 0, 120));
    }
}

void FilmstripView::requestThumbnails(const trim::FilmstripLayout& cells,
                                      trim::TimelineRange visible) {
    const int height = static_cast<int>(cells.cellHeight);
    std::vector<trim::ThumbnailKey> wanted;
    auto want = [&](std::uint64_t p) {
        const trim::ThumbnailKey key{played_[p].recorded, height};
        if (!cache_.contains(key)) {
            wanted.push_back(key);
        }
    };
    for (std::uint64_t p = visible.first; p < visible.end; ++p) {
        want(p);
    }
    // Then the neighbours, nearest first, so that a scroll finds them made.
    const auto ahead = static_cast<std::uint64_t>(
        std::ceil(kAhead * cells.viewWidth / std::max(cells.pitch(), 1.0)));
    for (std::uint64_t k = 0; k < ahead; ++k) {
        if (visible.end + k < cells.frameCount) {
            want(visible.end + k);
        }
        if (visible.first > k) {
            want(visible.first - k - 1);
        }
    }
    if (!wanted.empty()) {
        loader_->request(wanted);
    }
}

void FilmstripView::pickAt(std::uint64_t position, bool extend) {
    const trim::CutPercents percents = timeline_.percents();
    const std::uint64_t count = played_.size();
    const trim::FilmstripPick pick = trim::filmstripPick(
        trim::selectionFrames(percents.f_Cut_Percent_Menor, percents.f_Cut_Percent_Maior, count),
        anchor_, position, extend, count);
    anchor_ = pick.anchor;
    focused_ = position;
    showFrame(position);
    if (pick_) {
        pick_(pick);
    }
    update();
}

void FilmstripView::mousePressEvent(QMouseEvent* event) {
    syncFrames();
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (const auto position = trim::filmstripFrameAt(layout(), scroll_, event->position().x())) {
        pickAt(*position, event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void FilmstripView::wheelEvent(QWheelEvent* event) {
    syncFrames();
    const QPoint steps = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (steps.y() != 0) {
            setZoom(zoom_ + (steps.y() > 0 ? 1 : -1), event->position().x());
        }
        event->accept();
        return;
    }
    // A vertical wheel scrolls along the strip too; one notch moves a third of a view.
    const int delta = steps.x() != 0 ? steps.x() : steps.y();
    setScroll(scroll_ - delta / 120.0 * std::max(width() / 3.0, 1.0));
    event->accept();
}

void FilmstripView::keyPressEvent(QKeyEvent* event) {
    syncFrames();
    const std::uint64_t count = played_.size();
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::uint64_t at = focused_.value_or(0);
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
        case Qt::Key_Left:
            pickAt(at > 0 ? at - 1 : 0, extend);
            break;
        case Qt::Key_Right:
            pickAt(std::min(at + 1, count - 1), extend);
            break;
        case Qt::Key_Plus:
            zoomBy(1);
            break;
        case Qt::Key_Minus:
            zoomBy(-1);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FilmstripView::resizeEvent(QResizeEvent* event) {
    scroll_ = trim::clampFilmstripScroll(layout(), scroll_);
    Q_EMIT scrollChanged();
    QWidget::resizeEvent(event);
}

void FilmstripView::hideEvent(QHideEvent* event) {
    // Off the Cut tab a new recording may replace the frames the workers read.
    loader_->cancel();
    QWidget::hideEvent(event);
}
