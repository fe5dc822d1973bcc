#include "region/OverlayGeometry.h"

#include <cmath>
#include <limits>

namespace region {

namespace {

using platform::PointF;
using platform::RectF;

struct Mates {
    std::int32_t row;     // shares the horizontal edge: takes the pointer's y
    std::int32_t column;  // shares the vertical edge: takes the pointer's x
};

std::optional<Mates> matesOf(std::int32_t index) {
    switch (index) {
        case kHandleLowerLeft:
            return Mates{kHandleLowerRight, kHandleUpperLeft};
        case kHandleLowerRight:
            return Mates{kHandleLowerLeft, kHandleUpperRight};
        case kHandleUpperLeft:
            return Mates{kHandleUpperRight, kHandleLowerLeft};
        case kHandleUpperRight:
            return Mates{kHandleUpperLeft, kHandleLowerRight};
        default:
            return std::nullopt;
    }
}

bool isLeft(std::int32_t index) {
    return index == kHandleLowerLeft || index == kHandleUpperLeft;
}

bool isLower(std::int32_t index) {
    return index == kHandleLowerLeft || index == kHandleLowerRight;
}

// Halfway between two 32-bit values with the half truncated toward zero.
double midpoint(std::int32_t low, std::int32_t high) {
    const std::int64_t span = std::int64_t{high} - std::int64_t{low};
    // The half is meant to be truncated toward zero.
    return static_cast<double>(std::int64_t{low} + span / 2);  // NOLINT(bugprone-integer-division)
}

RectF squareAt(const FrameDimension& corner) {
    return {corner.x(), corner.y(), kHandleSquareSide, kHandleSquareSide};
}

}  // namespace

std::int32_t truncToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (value <= kLowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

ScreenPointSquares placeHandleSquares(platform::SizeF size_Screen, platform::SizeF size_Region) {
    const std::int64_t w = truncToInt32(size_Region.width);
    const std::int64_t h = truncToInt32(size_Region.height);
    const std::int64_t x0 = truncToInt32((size_Screen.width - static_cast<double>(w)) * 0.5);
    const std::int64_t y0 = truncToInt32((size_Screen.height - static_cast<double>(h)) * 0.5);
    const auto corner = [](std::int64_t x, std::int64_t y) {
        return FrameDimension(static_cast<double>(x) - kHandleCentreOffset,
                              static_cast<double>(y) - kHandleCentreOffset);
    };
    return {
        corner(x0, y0),     corner(x0 + w, y0),     corner(x0 + w / 2, y0 + h / 2),
        corner(x0, y0 + h), corner(x0 + w, y0 + h),
    };
}

std::int32_t hitHandleSquare(const ScreenPointSquares& arrayScreenPointSquare, PointF p) {
    for (std::size_t i = 0; i < arrayScreenPointSquare.size(); ++i) {
        const FrameDimension& square = arrayScreenPointSquare[i];
        if (square.x() <= p.x && p.x <= square.x() + kHandleSquareSide && square.y() <= p.y &&
            p.y <= square.y() + kHandleSquareSide) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool dragHandleSquare(ScreenPointSquares& arrayScreenPointSquare, std::int32_t index, PointF p) {
    const std::optional<Mates> mates = matesOf(index);
    if (!mates || arrayScreenPointSquare.size() != kHandleCount) {
        return false;
    }
    FrameDimension& rowMate = arrayScreenPointSquare[mates->row];
    FrameDimension& columnMate = arrayScreenPointSquare[mates->column];
    arrayScreenPointSquare[index] = FrameDimension(p.x, p.y);
    rowMate = FrameDimension(rowMate.x(), p.y);
    columnMate = FrameDimension(p.x, columnMate.y());

    // The edges the drag did not move are read from the mates' untouched coordinates.
    const std::int32_t ix = truncToInt32(p.x);
    const std::int32_t iy = truncToInt32(p.y);
    const std::int32_t otherX = truncToInt32(rowMate.x());
    const std::int32_t otherY = truncToInt32(columnMate.y());
    const std::int32_t left = isLeft(index) ? ix : otherX;
    const std::int32_t right = isLeft(index) ? otherX : ix;
    const std::int32_t bottom = isLower(index) ? iy : otherY;
    const std::int32_t top = isLower(index) ? otherY : iy;
    arrayScreenPointSquare[kHandleConfirm] =
        FrameDimension(midpoint(left, right), midpoint(bottom, top));
    return true;
}

RectF boundingRectOfHandleSquares(const ScreenPointSquares& arrayScreenPointSquare) {
    if (arrayScreenPointSquare.empty()) {
        return {};
    }
    std::int32_t minX = 1000000;
    std::int32_t minY = 1000000;
    std::int32_t maxX = -1000000;
    std::int32_t maxY = -1000000;
    for (const FrameDimension& square : arrayScreenPointSquare) {
        if (square.x() < minX) {
            minX = truncToInt32(square.x());
        }
        if (square.x() > maxX) {
            maxX = truncToInt32(square.x());
        }
        if (square.y() < minY) {
            minY = truncToInt32(square.y());
        }
        if (square.y() > maxY) {
            maxY = truncToInt32(square.y());
        }
    }
    return {static_cast<double>(minX) + kHandleCentreOffset,
            static_cast<double>(minY) + kHandleCentreOffset,
            static_cast<double>(std::int64_t{maxX} - minX),
            static_cast<double>(std::int64_t{maxY} - minY)};
}

std::optional<OverlayDrawing> overlayDrawing(const ScreenPointSquares& arrayScreenPointSquare) {
    if (arrayScreenPointSquare.size() != kHandleCount) {
        return std::nullopt;
    }
    const auto& squares = arrayScreenPointSquare;
    const FrameDimension& confirm = squares[kHandleConfirm];
    const double x = confirm.x();
    const double y = confirm.y();
    return OverlayDrawing{
        .outline = boundingRectOfHandleSquares(squares),
        .cornerSquares = {squareAt(squares[kHandleLowerLeft]), squareAt(squares[kHandleLowerRight]),
                          squareAt(squares[kHandleUpperLeft]),
                          squareAt(squares[kHandleUpperRight])},
        .confirmSquare = squareAt(confirm),
        .cross = {LineF{{x + 2, y + 2}, {x + 8, y + 8}}, LineF{{x + 8, y + 2}, {x + 2, y + 8}}},
    };
}

}  // namespace region
