#include "trim/RangeGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trim {

namespace {

using platform::RectF;

// percent × width / 100 in double precision, then rounded to single precision.
float positionAtPercent(double percent, double width) {
    return static_cast<float>(percent * width / 100.0);
}

}  // namespace

CutRangeDrawing cutRangeDrawingStopped(platform::SizeF area, float f_Cut_Percent_Menor,
                                       float f_Cut_Percent_Maior) {
    const float handle = static_cast<float>(kRangeHandleWidth);
    const float xMe = positionAtPercent(f_Cut_Percent_Menor, area.width);
    const float xMa = positionAtPercent(f_Cut_Percent_Maior, area.width);
    const float maiorLeft = xMa - handle;
    const float bandLeft = xMe + handle;
    const float bandWidth = maiorLeft - bandLeft;

    CutRangeDrawing drawing;
    drawing.rectMenor = {xMe, 0.0, kRangeHandleWidth, area.height};
    drawing.rectMaior = {maiorLeft, 0.0, kRangeHandleWidth, area.height};
    drawing.fills = {
        {{0.0, 0.0, area.width, area.height}, RangeColour::Gray},
        {drawing.rectMenor, RangeColour::Red},
        {drawing.rectMaior, RangeColour::Red},
    };
    // Handles closer than two handle widths leave no stretch between their inner edges.
    if (bandWidth > 0.0f) {
        drawing.band = RectF{bandLeft, 0.0, bandWidth, area.height};
        drawing.fills.push_back({*drawing.band, RangeColour::Green});
    }
    return drawing;
}

CutRangeDrawing cutRangeDrawingPlaying(platform::SizeF area, float f_Cut_Percent_Menor,
                                       float f_Cut_Percent_Maior, std::uint64_t uCurrentFrame,
                                       std::uint64_t frameCount) {
    CutRangeDrawing drawing =
        cutRangeDrawingStopped(area, f_Cut_Percent_Menor, f_Cut_Percent_Maior);
    if (frameCount == 0) {
        return drawing;
    }
    // Centred on the frame's stretch of the width, kept inside the control.
    const std::uint64_t current = std::min(uCurrentFrame, frameCount - 1);
    const double frameWidth = area.width / static_cast<double>(frameCount);
    const double centre = (static_cast<double>(current) + 0.5) * frameWidth;
    const double left =
        std::clamp(centre - kPlayheadWidth / 2.0, 0.0, std::max(area.width - kPlayheadWidth, 0.0));
    drawing.playhead = RectF{left, 0.0, kPlayheadWidth, area.height};
    drawing.fills.push_back({*drawing.playhead, RangeColour::Blue});
    return drawing;
}

bool rectContainsPoint(const RectF& rect, platform::PointF point) {
    return point.x >= rect.x && point.x < rect.maxX() && point.y >= rect.y && point.y < rect.maxY();
}

std::optional<float> percentAtPointer(double x, double previewWidth) {
    if (!(previewWidth > 0.0) || std::isnan(x)) {
        return std::nullopt;
    }
    return static_cast<float>(std::clamp(x, 0.0, previewWidth) * 100.0 / previewWidth);
}

CutPercents orderedCutPercents(CutPercents percents) {
    if (percents.f_Cut_Percent_Menor > percents.f_Cut_Percent_Maior) {
        std::swap(percents.f_Cut_Percent_Menor, percents.f_Cut_Percent_Maior);
    }
    return percents;
}

}  // namespace trim
