#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "webpencoder/SubFrame.h"

namespace webpencoder {

// How libwebp codes each frame.
struct StillOptions {
    bool lossless = true;
    // Lossy: the picture's quality, 0 (smallest) to 100 (best). Lossless: how hard it tries to
    // pack, 0 (fastest) to 100 (smallest).
    float quality = 75;
    int method = 4;  // 0 (fastest) to 6 (smallest)
};

struct Still {
    enum class Status { Encoded, Cancelled, Failed };
    Status status = Status::Encoded;
    std::vector<std::uint8_t> webp;  // a whole still WebP file of the rectangle
    std::string detail;              // for the log, English
};

// One frame's rectangle as a still WebP. `cancelled` (may be null) is read as libwebp works, so a
// cancel stops a large frame part way. Thread-safe: each call uses its own encoder.
Still encodeStill(const SubFrame& frame, const StillOptions& options,
                  const std::atomic<bool>* cancelled);

}  // namespace webpencoder
