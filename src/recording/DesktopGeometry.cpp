#include "recording/DesktopGeometry.h"

#include <cmath>

#include "recording/ScaleImage.h"

namespace recording {

namespace {

// Densities this close to a whole number are that number (rounding of odd monitor sizes).
constexpr double kWholeTolerance = 0.01;
// The two directions must agree this well for the desktop's size to be trusted.
constexpr double kAgreement = 0.02;

bool usable(double value) {
    return value > 0.0 && std::isfinite(value);
}

double snappedToWhole(double density) {
    const double whole = std::round(density);
    return whole >= 1.0 && std::fabs(density - whole) <= kWholeTolerance ? whole : density;
}

}  // namespace

double grabPixelDensity(platform::SizeF desktopSizeInPoints, int grabPixelWidth,
                        int grabPixelHeight, double devicePixelRatio) {
    if (usable(desktopSizeInPoints.width) && usable(desktopSizeInPoints.height) &&
        grabPixelWidth > 0 && grabPixelHeight > 0) {
        const double across = grabPixelWidth / desktopSizeInPoints.width;
        const double down = grabPixelHeight / desktopSizeInPoints.height;
        if (std::fabs(across - down) <= kAgreement * std::max(across, down)) {
            return snappedToWhole((across + down) * 0.5);
        }
    }
    return usable(devicePixelRatio) ? snappedToWhole(devicePixelRatio) : 1.0;
}

platform::Image applyGrabDensity(const platform::Image& grab, double density) {
    if (grab.isEmpty()) {
        return {};
    }
    platform::Image wrapped = grab.withSize(
        {static_cast<double>(grab.pixelWidth()), static_cast<double>(grab.pixelHeight())});
    if (!usable(density) || density == 1.0) {
        return wrapped;
    }
    return Scale_Image_By_Percentage(wrapped, static_cast<float>(100.0 / density));
}

platform::RectF regionInDesktopImage(const platform::RectF& regionOnMonitor,
                                     const platform::RectF& monitor,
                                     const platform::RectF& desktop) {
    // From the monitor's lower-left corner to the desktop's lower-left corner.
    const double dx = monitor.x - desktop.x;
    const double dy = desktop.maxY() - monitor.maxY();
    return {regionOnMonitor.x + dx, regionOnMonitor.y + dy, regionOnMonitor.width,
            regionOnMonitor.height};
}

}  // namespace recording
