#include "trim/ui/Filmstrip.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "trim/ui/FilmstripView.h"

namespace {

QToolButton* zoomButton(const QString& symbol, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(symbol);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

Filmstrip::Filmstrip(trim::Timeline& timeline,
                     std::function<trim::ThumbnailLoader::FrameReader()> makeReader,
                     std::function<void(const trim::FilmstripPick&)> pick, QWidget* parent)
    : QWidget(parent) {
    view_ = new FilmstripView(timeline, std::move(makeReader), std::move(pick), this);
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    //: The filmstrip's button that makes the thumbnails smaller.
    zoomOut_ = zoomButton(QStringLiteral("−"), qtTrId("IDD_FILMSTRIP_SMALLER"), this);
    //: The filmstrip's button that makes the thumbnails larger.
    zoomIn_ = zoomButton(QStringLiteral("+"), qtTrId("IDD_FILMSTRIP_LARGER"), this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(scrollBar_, 1);
    bar->addWidget(zoomOut_);
    bar->addWidget(zoomIn_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(view_);
    column->addLayout(bar);

    connect(view_, &FilmstripView::scrollChanged, this, &Filmstrip::syncScrollBar);
    connect(scrollBar_, &QScrollBar::valueChanged, view_,
            [this](int value) { view_->setScroll(value); });
    connect(zoomOut_, &QToolButton::clicked, view_, [this] { view_->zoomBy(-1); });
    connect(zoomIn_, &QToolButton::clicked, view_, [this] { view_->zoomBy(1); });
    syncScrollBar();
}

void Filmstrip::syncScrollBar() {
    const trim::FilmstripLayout layout = view_->layout();
    const QSignalBlocker blocker(scrollBar_);
    scrollBar_->setRange(0, static_cast<int>(std::ceil(trim::filmstripMaxScroll(layout))));
    scrollBar_->setPageStep(std::max(static_cast<int>(layout.viewWidth), 1));
    scrollBar_->setSingleStep(std::max(static_cast<int>(layout.pitch()), 1));
    scrollBar_->setValue(static_cast<int>(std::lround(view_->scroll())));
    zoomOut_->setEnabled(view_->zoom() > 0);
    zoomIn_->setEnabled(view_->zoom() < trim::kFilmstripZoomLevels - 1);
}
