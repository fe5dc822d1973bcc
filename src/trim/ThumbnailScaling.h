#pragma once

#include "platform/Image.h"

namespace trim {

// `frame` shrunk to fit inside `width` × `height`, its aspect kept, each pixel the mean of up to
// 4 × 4 samples spread over its share of the frame (enough for a thumbnail, and cheap for a
// 4K frame). Empty for an empty frame or box; a frame that already fits keeps its size.
platform::Image fitThumbnail(const platform::Image& frame, int width, int height);

}  // namespace trim
