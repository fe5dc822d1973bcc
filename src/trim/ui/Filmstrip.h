#pragma once

#include <QWidget>
#include <functional>

#include "trim/FilmstripSelection.h"
#include "trim/ThumbnailLoader.h"

class QScrollBar;
class QToolButton;
class FilmstripView;

namespace trim {
class Timeline;
}

// The Cut tab's filmstrip: the strip of thumbnails with its scroll bar and the buttons that make
// the thumbnails smaller or larger. Main thread only.
class Filmstrip : public QWidget {
    Q_OBJECT

  public:
    Filmstrip(trim::Timeline& timeline,
              std::function<trim::ThumbnailLoader::FrameReader()> makeReader,
              std::function<void(const trim::FilmstripPick&)> pick, QWidget* parent = nullptr);

    FilmstripView* view() const { return view_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    QToolButton* zoomOutButton() const { return zoomOut_; }
    QToolButton* zoomInButton() const { return zoomIn_; }

  private:
    void syncScrollBar();

    FilmstripView* view_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
};
