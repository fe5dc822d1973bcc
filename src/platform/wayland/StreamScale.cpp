#include "platform/wayland/StreamScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounding away from the rectangle would add a pixel for a value like 24.999999 that only
// float noise keeps off a whole number.
constexpr double kWholeTolerance = 1e-6;

double floorNear(double value) {
    return std::floor(value + kWholeTolerance);
}

double ceilNear(double value) {
    return std::ceil(value - kWholeTolerance);
}

}  // namespace

RectF pointsToStreamPixels(const RectF& rectInPoints, SizeF outputInPoints, SizeF streamPixels) {
    if (outputInPoints.width <= 0 || outputInPoints.height <= 0 || streamPixels.width <= 0 ||
        streamPixels.height <= 0) {
        return {};
    }
    const double scaleX = streamPixels.width / outputInPoints.width;
    const double scaleY = streamPixels.height / outputInPoints.height;
    const double left = std::clamp(floorNear(rectInPoints.x * scaleX), 0.0, streamPixels.width);
    const double top = std::clamp(floorNear(rectInPoints.y * scaleY), 0.0, streamPixels.height);
    const double right =
        std::clamp(ceilNear(rectInPoints.maxX() * scaleX), 0.0, streamPixels.width);
    const double bottom =
        std::clamp(ceilNear(rectInPoints.maxY() * scaleY), 0.0, streamPixels.height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
