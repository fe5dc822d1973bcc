#pragma once

#include <QFont>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Image.h"
#include "trim/CropRect.h"

class QPainter;

namespace recording {
class CompressedFrameList;
}
namespace trim {
class CutController;
class FramePrefetcher;
}  // namespace trim

// The Cut tab's preview: one frame of the recording fitted and centred on black, or "No Video"
// when no recording is stored. While stopped it shows the frame at the handle last moved. Every
// drawing recomputes the selection's frames on the cut controller. While playback runs, the frame
// after the one drawn is decoded ahead on a worker.
class View_Cut_Preview : public QWidget {
    Q_OBJECT

  public:
    explicit View_Cut_Preview(QWidget* parent = nullptr);
    ~View_Cut_Preview() override;

    // The selection and playback it shows; none draws black.
    void setController(trim::CutController* controller) { controller_ = controller; }

    // The whole drawing, into a painter on this view's area.
    void drawRect(QPainter& painter);

    // The recorded frame of the last drawing; none when it showed "No Video" or no frame.
    std::optional<std::uint64_t> shownFrameIndex() const { return shownFrameIndex_; }
    // That frame's picture; empty when none was drawn.
    const platform::Image& shownFrame() const;
    // The crop drawn over the frame (the part left out dimmed); none draws the whole frame.
    void setShownCrop(std::function<std::optional<trim::CropRect>()> crop) {
        shownCrop_ = std::move(crop);
    }
    const trim::FramePrefetcher& prefetcher() const { return *prefetcher_; }

    // "No Video": Verdana, or the closest family the system has.
    static QFont noVideoFont();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void drawNoVideo(QPainter& painter);
    void drawCrop(QPainter& painter, const platform::Image& frame);
    const platform::Image& frameAt(const recording::CompressedFrameList& list, std::size_t index);
    void forgetFrames();

    trim::CutController* controller_ = nullptr;
    std::unique_ptr<trim::FramePrefetcher> prefetcher_;
    // The frame last drawn, kept so a redraw of the same frame decodes nothing.
    platform::Image frame_;
    const recording::CompressedFrameList* frameList_ = nullptr;
    std::size_t frameListSize_ = 0;
    std::size_t frameIndex_ = 0;
    std::optional<std::uint64_t> shownFrameIndex_;
    std::function<std::optional<trim::CropRect>()> shownCrop_;
};
