#include "recording/ScaleImage.h"

namespace recording {

platform::SizeF scaledSizeByPercentage(platform::SizeF size, float percentage) {
    const double w = size.width;
    const double h = size.height;
    if (!(w > 0.0) || !(h > 0.0)) {
        // No aspect ratio to keep.
        return {w * percentage / 100.0, h * percentage / 100.0};
    }
    if (w >= h) {
        const float ratio = static_cast<float>(w) / static_cast<float>(h);
        const float newWidth = static_cast<float>(w * percentage / 100.0);
        return {newWidth, newWidth / ratio};
    }
    const float ratio = static_cast<float>(h) / static_cast<float>(w);
    const float newHeight = static_cast<float>(h * percentage / 100.0);
    return {newHeight / ratio, newHeight};
}

platform::Image Scale_Image_By_Percentage(const platform::Image& image, float percentage) {
    return image.withSize(scaledSizeByPercentage(image.size(), percentage));
}

}  // namespace recording
