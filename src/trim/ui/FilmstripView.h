#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "trim/FilmstripLayout.h"
#include "trim/FilmstripSelection.h"
#include "trim/ThumbnailCache.h"
#include "trim/ThumbnailLoader.h"
#include "trim/TimelineFrame.h"

class QPainter;

namespace trim {
class Timeline;
}

// The filmstrip's strip: a thumbnail of every frame as it plays, the selection highlighted and
// the frame playing outlined. A click picks one frame, Shift+click extends; the wheel scrolls,
// Ctrl+wheel zooms. Thumbnails are made on workers and kept in a cache; a paint draws what is
// there and a placeholder for the rest, and asks for those. Main thread only.
class FilmstripView : public QWidget {
    Q_OBJECT

  public:
    // `makeReader` gives the function the workers read recorded frames with, for the recording
    // stored now; `pick` carries a click out (the selection's setters).
    FilmstripView(trim::Timeline& timeline,
                  std::function<trim::ThumbnailLoader::FrameReader()> makeReader,
                  std::function<void(const trim::FilmstripPick&)> pick, QWidget* parent = nullptr);
    ~FilmstripView() override;

    // A new recording: drops its thumbnails and starts at its first frame.
    void recordingChanged();

    trim::FilmstripLayout layout() const;
    double scroll() const { return scroll_; }
    void setScroll(double scroll);
    int zoom() const { return zoom_; }
    // Keeps the content under the view's x `anchorX` in place.
    void setZoom(int zoom, double anchorX);
    void zoomBy(int steps);
    // Scrolls as little as needed to show play position `position`.
    void showFrame(std::uint64_t position);

    // The whole drawing, into a painter on this view's area.
    void drawStrip(QPainter& painter);

    const trim::ThumbnailCache& cache() const { return cache_; }
    const trim::ThumbnailLoader& loader() const { return *loader_; }
    // Takes the thumbnails made since the last call into the cache.
    void drainThumbnails();
    // Leaves the cache empty (for measuring a cold paint).
    void forgetThumbnails();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  Q_SIGNALS:
    void scrollChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void refreshFrames();
    void syncFrames();
    void startLoader();
    void pickAt(std::uint64_t position, bool extend);
    void selectionMoved();
    void followPlayback();
    void requestThumbnails(const trim::FilmstripLayout& layout, trim::TimelineRange visible);
    void drawCell(QPainter& painter, const trim::FilmstripLayout& layout, std::uint64_t position,
                  bool selected);
    int cellTop() const;

    trim::Timeline& timeline_;
    std::function<trim::ThumbnailLoader::FrameReader()> makeReader_;
    std::function<void(const trim::FilmstripPick&)> pick_;
    trim::TimelineFrames played_;
    trim::ThumbnailCache cache_;
    std::unique_ptr<trim::ThumbnailLoader> loader_;
    double scroll_ = 0.0;
    int zoom_ = trim::kFilmstripDefaultZoom;
    std::optional<std::uint64_t> anchor_;   // where Shift+click extends from
    std::optional<std::uint64_t> focused_;  // the frame last picked, which the keys move from
    trim::SelectionFrames lastSelection_;
};
