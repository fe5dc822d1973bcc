#include "trim/CutRangeTracker.h"

namespace trim {

CutRangeDrawing CutRangeTracker::drawRect(platform::SizeF area, PlayStatus m_PlayStatus,
                                          CutPercents percents, std::uint64_t uCurrentFrame,
                                          std::uint64_t frameCount) {
    CutRangeDrawing drawing =
        m_PlayStatus == PlayStatus::Stopped
            ? cutRangeDrawingStopped(area, percents.f_Cut_Percent_Menor,
                                     percents.f_Cut_Percent_Maior)
            : cutRangeDrawingPlaying(area, percents.f_Cut_Percent_Menor,
                                     percents.f_Cut_Percent_Maior, uCurrentFrame, frameCount);
    rectMenor_ = drawing.rectMenor;
    rectMaior_ = drawing.rectMaior;
    return drawing;
}

void CutRangeTracker::mouseDown(platform::PointF point) {
    b_Mouse_Down_ = true;
    if (rectContainsPoint(rectMenor_, point)) {
        b_Dragging_Menor_ = true;
    } else if (rectContainsPoint(rectMaior_, point)) {
        b_Dragging_Maior_ = true;
    }
}

std::optional<CutPercents> CutRangeTracker::mouseDragged(double x, double previewWidth,
                                                         PlayStatus m_PlayStatus,
                                                         CutPercents percents) const {
    if (m_PlayStatus != PlayStatus::Stopped) {
        return std::nullopt;
    }
    if (!b_Mouse_Down_ || !(b_Dragging_Menor_ || b_Dragging_Maior_)) {
        return std::nullopt;
    }
    const std::optional<float> percent = percentAtPointer(x, previewWidth);
    if (!percent) {
        return std::nullopt;
    }
    if (b_Dragging_Menor_) {
        percents.f_Cut_Percent_Menor = *percent;
    } else {
        percents.f_Cut_Percent_Maior = *percent;
    }
    return orderedCutPercents(percents);
}

void CutRangeTracker::mouseUp() {
    b_Mouse_Down_ = false;
    b_Dragging_Menor_ = false;
    b_Dragging_Maior_ = false;
}

}  // namespace trim
