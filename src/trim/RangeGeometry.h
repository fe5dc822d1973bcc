#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace trim {

// Wide enough to grab with a mouse or a touchpad.
inline constexpr double kRangeHandleWidth = 10.0;
inline constexpr double kPlayheadWidth = 3.0;

enum class RangeColour { Gray, Red, Green, Blue };

struct RangeFill {
    platform::RectF rect;
    RangeColour colour;
    friend bool operator==(const RangeFill&, const RangeFill&) = default;
};

// One drawing of the range control, in its own lower-left coordinates.
struct CutRangeDrawing {
    platform::RectF rectMenor;                // lower handle
    platform::RectF rectMaior;                // upper handle
    std::optional<platform::RectF> band;      // none when the handles leave no room between them
    std::optional<platform::RectF> playhead;  // during playback and pause
    std::vector<RangeFill> fills;             // fill these, in order
};

// Stopped: gray area, red handles at the two percentages of `area`'s width, green band between.
CutRangeDrawing cutRangeDrawingStopped(platform::SizeF area, float f_Cut_Percent_Menor,
                                       float f_Cut_Percent_Maior);

// Playing or paused: the handles and band as when stopped, so the selection stays in sight, and
// the blue playhead over the current frame's place among the `frameCount` frames.
CutRangeDrawing cutRangeDrawingPlaying(platform::SizeF area, float f_Cut_Percent_Menor,
                                       float f_Cut_Percent_Maior, std::uint64_t uCurrentFrame,
                                       std::uint64_t frameCount);

// Left and bottom edges inside, right and top edges outside.
bool rectContainsPoint(const platform::RectF& rect, platform::PointF point);

// x as a percentage of the cut preview's width Wp, in single precision; a pointer dragged past an
// end gives that end (0 or 100). None without a width.
std::optional<float> percentAtPointer(double x, double previewWidth);

struct CutPercents {
    float f_Cut_Percent_Menor = 0.0f;
    float f_Cut_Percent_Maior = 100.0f;
    friend bool operator==(const CutPercents&, const CutPercents&) = default;
};

// Keeps menor ≤ maior by exchanging the two when a drag crossed them.
CutPercents orderedCutPercents(CutPercents percents);

}  // namespace trim
