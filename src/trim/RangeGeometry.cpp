#include "trim/RangeGeometry.h"

#include <algorithm>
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
    drawing.rectMaior = RectF{maiorLeft, 0.0, kRangeHandleWidth, area.height};
    drawing.fills = {
        {{0.0, 0.0, area.width, area.height}, RangeColour::Gray},
        {drawing.rectMenor, RangeColour::Red},
        {*drawing.rectMaior, RangeColour::Red},
    };
    // Handles closer than two handle widths leave no stretch between their inner edges.
    if (bandWidth > 0.0f) {
        drawing.band = RectF{bandLeft, 0.0, bandWidth, area.height};
        drawing.fills.push_back({*drawing.band, RangeColour::Green});
    }
    return drawing;
}

std::uint64_t playheadPercent(std::uint64_t uCurrentFrame, std::uint64_t uFirstFrame,
                              std::uint64_t uLastFrame) {
    if (uLastFrame <= uFirstFrame || uCurrentFrame < uFirstFrame) {
        return 0;
    }
    const std::uint64_t length = uLastFrame - uFirstFrame;
    const std::uint64_t offset = std::min(uCurrentFrame - uFirstFrame, length - 1);
    return offset * 100 / length;
}

CutRangeDrawing cutRangeDrawingPlaying(platform::SizeF area, std::uint64_t uCurrentFrame,
                                       std::uint64_t uFirstFrame, std::uint64_t uLastFrame) {
    const std::uint64_t p = playheadPercent(uCurrentFrame, uFirstFrame, uLastFrame);
    const float x = positionAtPercent(static_cast<double>(p), area.width);

    CutRangeDrawing drawing;
    drawing.rectMenor = {x, 0.0, kRangeHandleWidth, area.height};
    drawing.fills = {
        {{0.0, 0.0, area.width, area.height}, RangeColour::Gray},
        {drawing.rectMenor, RangeColour::Blue},
    };
    return drawing;
}

bool rectContainsPoint(const RectF& rect, platform::PointF point) {
    return point.x >= rect.x && point.x < rect.maxX() && point.y >= rect.y && point.y < rect.maxY();
}

std::optional<float> percentAtPointer(double x, double previewWidth) {
    if (!(x > 0.0) || !(x < previewWidth)) {
        return std::nullopt;
    }
    return static_cast<float>(x * 100.0 / previewWidth);
}

CutPercents orderedCutPercents(CutPercents percents) {
    if (percents.f_Cut_Percent_Menor > percents.f_Cut_Percent_Maior) {
        std::swap(percents.f_Cut_Percent_Menor, percents.f_Cut_Percent_Maior);
    }
    return percents;
}

}  // namespace trim
