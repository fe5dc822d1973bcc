#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gifencoder/FrameSource.h"

namespace webpencoder {

// A WebP's width and height are at most this; a loop count at most kLongestLoopCount.
inline constexpr int kLargestWebpSide = 16383;
inline constexpr int kLongestLoopCount = 65535;

struct WebpEncodeOptions {
    int width = 0;  // output size in pixels, 1 to kLargestWebpSide
    int height = 0;
    bool lossless = true;
    int quality = 75;   // lossy only: 0 (smallest) to 100 (best)
    int loopCount = 0;  // 0: forever
    int threads = 0;    // encoding threads; 0: the cores this process may use
};

enum class WebpEncodeStatus {
    Written,
    Cancelled,
    InvalidRequest,   // no frames, a size, quality, loop count or duration out of range
    UnreadableFrame,  // frameIndex says which
    EncodeFailed,     // libwebp refused a frame (frameIndex) or the file; detail says why
    WriteFailed,      // errorNumber is the errno
};

struct WebpEncodeResult {
    WebpEncodeStatus status = WebpEncodeStatus::Written;
    std::size_t frameIndex = 0;
    int errorNumber = 0;
    std::string detail;  // for the log, English
    bool written() const { return status == WebpEncodeStatus::Written; }
};

// Frames encoded so far out of all; called on any of the encoding threads, one call at a time.
using WebpProgress = std::function<void(std::size_t done, std::size_t total)>;

// Encodes every frame of `source` into an animated WebP in `webp`, each frame scaled to the
// output size (the GIF encoder's Lanczos filter) and shown for its duration (rounded to
// milliseconds, the rounding carried). After the first, each frame stores only the rectangle
// that changed since the frame before; lossless, the unchanged pixels in it are transparent; a
// frame equal to the one before lengthens it. Runs of frames are read, scaled and encoded on a
// pool of threads and put in order at the end. Blocks until done; `cancelled` (may be null) is
// read between frames and while libwebp works.
WebpEncodeResult encodeWebp(const gifencoder::FrameSource& source, const WebpEncodeOptions& options,
                            std::vector<std::uint8_t>& webp, const WebpProgress& progress,
                            const std::atomic<bool>* cancelled);

// The same, written to `path`, which is replaced only once the whole file is written: a
// cancelled or failed run leaves it as it was.
WebpEncodeResult writeWebp(const gifencoder::FrameSource& source, const WebpEncodeOptions& options,
                           const std::string& path, const WebpProgress& progress,
                           const std::atomic<bool>* cancelled);

}  // namespace webpencoder
