#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Geometry.h"
#include "region/FrameDimension.h"

namespace region {

// Roles of the five handle squares; the index is the position in `arrayScreenPointSquare`.
enum HandleIndex : std::int32_t {
    kHandleLowerLeft = 0,
    kHandleLowerRight = 1,
    kHandleConfirm = 2,
    kHandleUpperLeft = 3,
    kHandleUpperRight = 4,
};

inline constexpr std::size_t kHandleCount = 5;
inline constexpr double kHandleSquareSide = 10.0;
// A square's corner lies this far left of and below the point the handle stands for.
inline constexpr double kHandleCentreOffset = 5.0;
inline constexpr double kOutlineLineWidth = 3.0;
inline constexpr double kCrossLineWidth = 1.0;

// Truncation toward zero to 32 bits, saturating instead of overflowing for far-away pointers.
std::int32_t truncToInt32(double value);

// The squares of a `size_Region` rectangle centred on a screen of `size_Screen`, in index order.
ScreenPointSquares placeHandleSquares(platform::SizeF size_Screen, platform::SizeF size_Region);

// Index of the first square (in index order) containing p, edges included; -1 when none does.
std::int32_t hitHandleSquare(const ScreenPointSquares& arrayScreenPointSquare, platform::PointF p);

// Moves corner handle `index` to p with its row and column mates, then re-centres the confirm
// handle. Returns false (and changes nothing) for the confirm handle, -1, or a list not of five.
bool dragHandleSquare(ScreenPointSquares& arrayScreenPointSquare, std::int32_t index,
                      platform::PointF p);

// The rectangle spanning the centres of the outermost squares, in whole numbers, whatever the
// order of the corners: the value published as `rect_Screen_Region`. Zero for an empty list.
platform::RectF boundingRectOfHandleSquares(const ScreenPointSquares& arrayScreenPointSquare);

struct LineF {
    platform::PointF from;
    platform::PointF to;
    friend bool operator==(const LineF&, const LineF&) = default;
};

// What the overlay view paints, in overlay coordinates: nothing else is drawn.
struct OverlayDrawing {
    platform::RectF outline;                       // blue, stroked kOutlineLineWidth wide
    std::array<platform::RectF, 4> cornerSquares;  // green fills of handles 0, 1, 3, 4
    platform::RectF confirmSquare;                 // red fill
    std::array<LineF, 2> cross;  // black, kCrossLineWidth wide, over the red square
};

// The drawing for the current squares; none unless the list holds all five.
std::optional<OverlayDrawing> overlayDrawing(const ScreenPointSquares& arrayScreenPointSquare);

}  // namespace region
