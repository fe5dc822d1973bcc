#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace region {

// One handle square of the region overlay. The size pair is read as a point: width is the x and
// height the y of the square's lower-left corner, in overlay coordinates (lower-left origin).
class FrameDimension {
  public:
    FrameDimension() = default;
    explicit FrameDimension(platform::SizeF sizeDimension) : sizeDimension_(sizeDimension) {}
    FrameDimension(double x, double y) : sizeDimension_{x, y} {}

    platform::SizeF sizeDimension() const { return sizeDimension_; }
    void setSizeDimension(platform::SizeF sizeDimension) { sizeDimension_ = sizeDimension; }

    double x() const { return sizeDimension_.width; }
    double y() const { return sizeDimension_.height; }

    friend bool operator==(const FrameDimension&, const FrameDimension&) = default;

  private:
    platform::SizeF sizeDimension_;
};

// The capture choice's `arrayScreenPointSquare`: five squares while an overlay is loaded, indexed
// by role.
using ScreenPointSquares = std::vector<FrameDimension>;

}  // namespace region
