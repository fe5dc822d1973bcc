#pragma once

// Plain geometry values. Rectangles use the lower-left origin with y upward unless a name says
// otherwise; conversion to Qt's top-left system happens once, at a view or image boundary.

namespace platform {

struct SizeF {
    double width = 0.0;
    double height = 0.0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct PointF {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    friend bool operator==(const RectF&, const RectF&) = default;

    SizeF size() const { return {width, height}; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
};

}  // namespace platform
