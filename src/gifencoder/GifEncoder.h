#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gifencoder/FrameSource.h"
#include "gifencoder/GifDelays.h"

namespace gifencoder {

struct GifEncodeOptions {
    std::string outputPath;  // replaced only once the whole GIF is written
    int width = 0;           // output size in pixels, 1 to 65535
    int height = 0;
    bool dither = true;
    int threads = 0;  // quantising threads; 0: the cores this process may use
    int speed = 4;    // libimagequant's speed, 1 (best) to 10 (fastest)
    // 100: the picture as the quantiser gives it, only packed tighter; lower, down to 1, lets
    // the quantiser aim lower and the LZW coder take nearby colours, for a smaller file.
    int quality = 100;
    int maxColours = 256;  // per frame, 2 to 256
    // false: each quantised frame is stored as it comes, every one, for comparisons.
    bool packTightly = true;
};

enum class GifEncodeStatus {
    Written,
    Cancelled,
    InvalidRequest,   // no frames, a size or duration out of range, no path
    UnreadableFrame,  // frameIndex says which
    QuantiseFailed,   // out of memory in the quantiser
    WriteFailed,      // errorNumber is the errno when the system said why
};

struct GifEncodeResult {
    GifEncodeStatus status = GifEncodeStatus::Written;
    std::size_t frameIndex = 0;
    int errorNumber = 0;
    std::string detail;  // for the log, English
    bool written() const { return status == GifEncodeStatus::Written; }
};

// Frames done so far out of the frames to do; called on the thread that runs encodeGif, after
// each frame is in the file.
using GifProgress = std::function<void(std::size_t done, std::size_t total)>;

// Encodes every frame of `source` into an animated GIF at options.outputPath that loops forever,
// each shown for its duration (see gifDelaysHundredths).
// Each frame is scaled to the output size; only the rectangle that changed since the frame
// before is stored, with its own palette, unchanged pixels transparent; the first frames after
// the first also draw again, a band of rows each, still pixels the first palette showed poorly.
// The stored frames are then packed tightly (see FramePacker): a frame that shows nothing new
// lengthens the one before.
// Frames are quantised on a pool of threads and written in order with a bounded number in
// flight. The file is written beside the target under a hidden name and renamed over it at the
// end, so a cancelled or failed run leaves the target as it was and no partial file behind.
// Blocks until done; `cancelled` (may be null) is read between frames.
GifEncodeResult encodeGif(const FrameSource& source, const GifEncodeOptions& options,
                          const GifProgress& progress, const std::atomic<bool>* cancelled);

}  // namespace gifencoder
