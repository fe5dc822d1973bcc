#pragma once

#include "platform/Image.h"
#include "recording/PreviewCrop.h"

namespace recording {

// Where a frame may differ from an earlier one: when `since` is the frame appended just before,
// only `area` is packed as the new frame's delta.
struct FrameChange {
    platform::Image since;
    PixelRect area;  // pixels, x from the left, y from the top
};

}  // namespace recording
