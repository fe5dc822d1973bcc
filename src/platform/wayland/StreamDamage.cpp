#include "platform/wayland/StreamDamage.h"

#include <algorithm>

namespace platform {

void StreamDamage::addFrame(int width, int height, const std::vector<PixelRect>& damage) {
    const bool resized = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    bool usable = false;
    if (!resized) {
        for (const PixelRect& rect : damage) {
            if (rect.width > 0 && rect.height > 0) {
                include(rect);
                usable = true;
            }
        }
    }
    if (!usable) {
        any_ = false;
        include({0, 0, width, height});
    }
}

void StreamDamage::include(const PixelRect& rect) {
    if (!any_) {
        left_ = rect.x;
        top_ = rect.y;
        right_ = rect.x + rect.width;
        bottom_ = rect.y + rect.height;
        any_ = true;
        return;
    }
    left_ = std::min(left_, rect.x);
    top_ = std::min(top_, rect.y);
    right_ = std::max(right_, rect.x + rect.width);
    bottom_ = std::max(bottom_, rect.y + rect.height);
}

RectF StreamDamage::take() {
    if (!any_) {
        return {};
    }
    any_ = false;
    const int left = std::clamp(left_, 0, width_);
    const int top = std::clamp(top_, 0, height_);
    const int right = std::clamp(right_, 0, width_);
    const int bottom = std::clamp(bottom_, 0, height_);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

}  // namespace platform
