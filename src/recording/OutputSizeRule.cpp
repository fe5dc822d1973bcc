#include "recording/OutputSizeRule.h"

#include <cmath>

#include "recording/ScaleImage.h"

namespace recording {

namespace {

// Truncation toward zero to an unsigned whole number; negative or non-finite widths count as 0.
std::uint64_t wholePart(double value) {
    if (!(value > 0.0) || !std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::uint64_t>(value);
}

}  // namespace

bool isDoubleDensityGrab(double screenWidth, double grabWidthPixels) {
    return 2 * wholePart(screenWidth) == wholePart(grabWidthPixels);
}

platform::Image applyOutputSizeRule(const platform::Image& grab, double screenWidth) {
    if (grab.isEmpty()) {
        return {};
    }
    // The wrapped image's size is the grab's pixel size.
    platform::Image wrapped = grab.withSize(
        {static_cast<double>(grab.pixelWidth()), static_cast<double>(grab.pixelHeight())});
    if (isDoubleDensityGrab(screenWidth, wrapped.size().width)) {
        return Scale_Image_By_Percentage(wrapped, 50.0f);
    }
    return wrapped;
}

}  // namespace recording
