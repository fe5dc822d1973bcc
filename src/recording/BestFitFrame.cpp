#include "recording/BestFitFrame.h"

#include <cmath>

namespace recording {

namespace {

bool isUsable(platform::SizeF size) {
    return size.width > 0.0 && size.height > 0.0 && std::isfinite(size.width) &&
           std::isfinite(size.height);
}

}  // namespace

platform::RectF return_Best_Fit_Frame(platform::SizeF imageSize, platform::SizeF containerSize) {
    const double w = imageSize.width;
    const double h = imageSize.height;
    const double W = containerSize.width;
    const double H = containerSize.height;
    // An empty container would step the size below zero.
    if (!isUsable(imageSize) || !isUsable(containerSize)) {
        return {};
    }
    const float step = static_cast<float>(w / 50.0);
    const float ratio = static_cast<float>(w / h);
    if (!(step > 0.0f) || !(ratio > 0.0f) || !std::isfinite(ratio)) {
        return {};
    }

    double cw = w;
    double ch = h;
    if (w > W || h > H) {
        while (cw > W || ch > H) {
            cw = cw - step;
            ch = cw / ratio;
        }
    } else if (W > w || H > h) {
        for (;;) {
            const double nextWidth = cw + step;
            const double nextHeight = nextWidth / ratio;
            if (nextWidth > W || nextHeight > H) {
                break;
            }
            cw = nextWidth;
            ch = nextHeight;
            if (cw == W && ch == H) {
                break;
            }
        }
    }
    const double x = static_cast<float>((W - cw) * 0.5);
    const double y = static_cast<float>((H - ch) * 0.5);
    return {x, y, cw, ch};
}

}  // namespace recording
