#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace trim {

inline constexpr double kRangeHandleWidth = 5.0;

enum class RangeColour { Gray, Red, Green, Blue };

struct RangeFill {
    platform::RectF rect;
    RangeColour colour;
    friend bool operator==(const RangeFill&, const RangeFill&) = default;
};

// One drawing of the range control, in its own lower-left coordinates.
struct CutRangeDrawing {
    platform::RectF rectMenor;                 // lower handle, or the playhead during playback
    std::optional<platform::RectF> rectMaior;  // upper handle; none during playback (keep the last)
    std::optional<platform::RectF> band;       // none when the handles leave no room between them
    std::vector<RangeFill> fills;              // fill these, in order
};

// Stopped: gray area, red handles at the two percentages of `area`'s width, green band between.
CutRangeDrawing cutRangeDrawingStopped(platform::SizeF area, float f_Cut_Percent_Menor,
                                       float f_Cut_Percent_Maior);

// Playing or paused: gray area and the blue playhead at the current frame's whole percentage.
CutRangeDrawing cutRangeDrawingPlaying(platform::SizeF area, std::uint64_t uCurrentFrame,
                                       std::uint64_t uFirstFrame, std::uint64_t uLastFrame);

// (current - first) × 100 / (last - first) in whole numbers, 0 to 99; 0 for a selection without
// frames or a current frame before the first, the last selected frame for one at or past the end.
std::uint64_t playheadPercent(std::uint64_t uCurrentFrame, std::uint64_t uFirstFrame,
                              std::uint64_t uLastFrame);

// Left and bottom edges inside, right and top edges outside.
bool rectContainsPoint(const platform::RectF& rect, platform::PointF point);

// x as a percentage of the cut preview's width Wp, in single precision; none unless 0 < x < Wp.
std::optional<float> percentAtPointer(double x, double previewWidth);

struct CutPercents {
    float f_Cut_Percent_Menor = 0.0f;
    float f_Cut_Percent_Maior = 100.0f;
    friend bool operator==(const CutPercents&, const CutPercents&) = default;
};

// Keeps menor ≤ maior by exchanging the two when a drag crossed them.
CutPercents orderedCutPercents(CutPercents percents);

}  // namespace trim
