#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gifencoder/RgbaFrame.h"

namespace webpencoder {

// One frame of the animation as it goes into the file.
struct AnimationFrame {
    const std::vector<std::uint8_t>* still = nullptr;  // the frame's rectangle as a still WebP
    gifencoder::PixelArea area;                        // where it goes; x and y even
    bool blend = false;
    int durationMs = 1;
};

struct Assembled {
    std::vector<std::uint8_t> webp;
    std::string error;  // English, for the log; empty when assembled
};

// The animated WebP of a canvas of `width` x `height` that plays `frames` in order, each over
// the canvas the frames before left (nothing is cleared), `loopCount` times (0: forever).
Assembled assembleAnimation(int width, int height, int loopCount,
                            const std::vector<AnimationFrame>& frames);

}  // namespace webpencoder
