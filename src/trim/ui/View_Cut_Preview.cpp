#include "trim/ui/View_Cut_Preview.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/qt/QtDrawing.h"
#include "platform/qt/StripDrawing.h"
#include "recording/BestFitFrame.h"
#include "recording/CompressedFrameList.h"
#include "trim/CropGeometry.h"
#include "trim/CutController.h"
#include "trim/FramePrefetcher.h"
#include "trim/PlayStateMachine.h"
#include "trim/SelectionFrames.h"
#include "trim/ui/CropShade.h"

View_Cut_Preview::View_Cut_Preview(QWidget* parent)
    : QWidget(parent), prefetcher_(std::make_unique<trim::FramePrefetcher>()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

View_Cut_Preview::~View_Cut_Preview() = default;

QFont View_Cut_Preview::noVideoFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    // The view's points are Qt's device-independent pixels.
    font.setPixelSize(46);
    return font;
}

void View_Cut_Preview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawRect(painter);
}

void View_Cut_Preview::hideEvent(QHideEvent* event) {
    // Off the Cut tab a new recording may replace the frames: drop what refers to them.
    forgetFrames();
    QWidget::hideEvent(event);
}

void View_Cut_Preview::forgetFrames() {
    prefetcher_->cancel();
    frame_ = {};
    frameList_ = nullptr;
}

void View_Cut_Preview::drawRect(QPainter& painter) {
    painter.fillRect(rect(), Qt::black);
    shownFrameIndex_.reset();
    if (!controller_) {
        return;
    }
    if (!controller_->frameZeroExists()) {
        drawNoVideo(painter);
        return;
    }
    const trim::SelectionFrames selection = controller_->updateSelectionFrames();
    const recording::CompressedFrameList& list = controller_->frames();
    const std::uint64_t frameCount = controller_->framesInMemory();
    const trim::PlayStatus status = controller_->playStatus();
    const std::optional<std::uint64_t> index = trim::cutPreviewFrameIndex(
        status, controller_->uCurrentFrame(), selection, frameCount, controller_->previewHandle());
    if (!index) {
        return;
    }
    const std::uint64_t recorded = controller_->recordedFrameAt(*index);
    const platform::Image& frame = frameAt(list, static_cast<std::size_t>(recorded));
    if (frame.isEmpty()) {
        return;
    }
    const platform::RectF fit = recording::return_Best_Fit_Frame(
        frame.size(), {static_cast<double>(width()), static_cast<double>(height())});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    platform::drawImageInStrips(painter, rect(), platform::topLeftRect(fit, height()),
                                platform::wrapImage(frame));
    shownFrameIndex_ = recorded;
    drawCrop(painter, frame);

    if (status == trim::PlayStatus::Playing) {
        const std::optional<trim::SelectionFrames> playable =
            trim::playableSelection(selection, frameCount);
        const std::uint64_t next =
            controller_->recordedFrameAt(trim::frameAfter(*index, *playable));
        prefetcher_->prefetch(list, static_cast<std::size_t>(next));
    }
}

const platform::Image& View_Cut_Preview::shownFrame() const {
    static const platform::Image none;
    return shownFrameIndex_ ? frame_ : none;
}

void View_Cut_Preview::drawCrop(QPainter& painter, const platform::Image& frame) {
    const std::optional<trim::CropRect> crop = shownCrop_ ? shownCrop_() : std::nullopt;
    if (!crop) {
        return;
    }
    const trim::FramePixels pixels{frame.pixelWidth(), frame.pixelHeight()};
    const std::optional<trim::CropRect> on = trim::cropOnFrame(*crop, pixels);
    const trim::PreviewMapping mapping = trim::previewMapping(
        {static_cast<double>(width()), static_cast<double>(height())}, frame.size(), pixels);
    auto qRect = [](const platform::RectF& r) { return QRectF(r.x, r.y, r.width, r.height); };
    // A frame the crop misses (the screen changed size) shows all dimmed.
    const QRectF kept = on ? qRect(trim::viewRect(mapping, *on)) : QRectF();
    trim::drawCropShade(painter, qRect(mapping.shown), kept, false);
}

void View_Cut_Preview::drawNoVideo(QPainter& painter) {
    //: Drawn on the Cut tab's preview when there is no frame to show.
    const QString text = qtTrId("IDD_NO_VIDEO");
    const QFont font = noVideoFont();
    const QFontMetricsF metrics(font, this);
    const double tw = metrics.horizontalAdvance(text);
    const double th = metrics.height();
    // The text's box has its lower-left corner at (W/2 - tw/2, H/2 - th/2), y up.
    const QRectF box = platform::topLeftRect(
        {width() / 2.0 - tw / 2.0, height() / 2.0 - th / 2.0, tw, th}, height());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
}

const platform::Image& View_Cut_Preview::frameAt(const recording::CompressedFrameList& list,
                                                 std::size_t index) {
    const std::size_t size = list.size();
    if (frameList_ != &list || frameListSize_ != size || frameIndex_ != index || frame_.isEmpty()) {
        frame_ = prefetcher_->take(list, index);
        frameList_ = &list;
        frameListSize_ = size;
        frameIndex_ = index;
    }
    return frame_;
}
