#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gifencoder/FrameSource.h"

// Frames scaled to an output size and written as PNG files, for a tool that cannot scale.
namespace exporting {

struct ScaledFramesResult {
    enum class Status { Written, Cancelled, UnreadableFrame, WriteFailed };
    Status status = Status::Written;
    std::size_t frameIndex = 0;  // the frame that could not be read or written
    bool written() const { return status == Status::Written; }
};

// Frames done so far out of all; called on any of the working threads, one call at a time.
using ScaledFramesProgress = std::function<void(std::size_t done, std::size_t total)>;

// Scales frame k of `source` to width × height (the built-in GIF encoder's Lanczos filter) and
// writes it as a PNG file at paths[k], on `threads` threads (0: the usable cores). Stops at the
// first frame that cannot be read or written, or soon after `cancelled` (may be null) is set;
// the files written so far stay for the caller to remove. Blocks until done.
ScaledFramesResult writeScaledFrames(const gifencoder::FrameSource& source, int width, int height,
                                     const std::vector<std::string>& paths,
                                     const ScaledFramesProgress& progress,
                                     const std::atomic<bool>* cancelled, int threads = 0);

}  // namespace exporting
