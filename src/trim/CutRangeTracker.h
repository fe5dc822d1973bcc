#pragma once

#include <cstdint>
#include <optional>

#include "platform/Geometry.h"
#include "trim/PlayStatus.h"
#include "trim/RangeGeometry.h"

namespace trim {

// The state of the range control between events: the press and drag flags and the handle
// rectangles of its last drawing, which the hit test uses.
class CutRangeTracker {
  public:
    bool b_Mouse_Down() const { return b_Mouse_Down_; }
    bool b_Dragging_Menor() const { return b_Dragging_Menor_; }
    bool b_Dragging_Maior() const { return b_Dragging_Maior_; }
    const platform::RectF& rectMenor() const { return rectMenor_; }
    const platform::RectF& rectMaior() const { return rectMaior_; }

    // Lays the control out for this state and remembers the rectangles drawn.
    CutRangeDrawing drawRect(platform::SizeF area, PlayStatus m_PlayStatus, CutPercents percents,
                             std::uint64_t uCurrentFrame, std::uint64_t frameCount);

    // The lower handle wins where the two overlap; a press elsewhere drags nothing.
    void mouseDown(platform::PointF point);

    // The new percentages when the drag moved a handle (redraw this control and the cut preview);
    // none when it changed nothing. x is in this control's coordinates, previewWidth the cut
    // preview's width, which the mapping uses.
    std::optional<CutPercents> mouseDragged(double x, double previewWidth, PlayStatus m_PlayStatus,
                                            CutPercents percents) const;

    void mouseUp();

  private:
    bool b_Mouse_Down_ = false;
    bool b_Dragging_Menor_ = false;
    bool b_Dragging_Maior_ = false;
    platform::RectF rectMenor_;
    platform::RectF rectMaior_;
};

}  // namespace trim
