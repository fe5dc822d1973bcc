#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Image.h"
#include "trim/EditList.h"

namespace trim {

// The share of pixels whose colour differs between two frames: 0 for identical frames, 1 when
// their sizes differ or either could not be read.
double changedShare(const platform::Image& a, const platform::Image& b);

// The decoded pixels of a recorded frame; from whichever thread scans.
using RecordedImage = std::function<platform::Image(std::uint64_t recorded)>;

// How a scan reports: frames looked at so far out of all, and a flag that ends it early.
struct ScanControl {
    std::function<void(std::size_t done, std::size_t total)> progress;
    const std::atomic<bool>* cancelled = nullptr;
};

// One flag per frame of `range` (cut to `played`): it shows what the last frame kept before it
// shows, to within `maxChangedShare` of its pixels (0: identical). Each frame is compared with
// the last one kept, not merely the one before, so a slow change is never dropped as a whole.
// The range's first frame is kept. None when cancelled.
std::optional<std::vector<bool>> repeatedFrames(const TimelineFrames& played, TimelineRange range,
                                                double maxChangedShare, const RecordedImage& image,
                                                const ScanControl& control);

// One flag per frame of `range`: the unchanging frames at its start and at its end, each run
// but one frame (the one next to the change). A range that never changes keeps its first frame.
// None when cancelled.
std::optional<std::vector<bool>> stillEnds(const TimelineFrames& played, TimelineRange range,
                                           const RecordedImage& image, const ScanControl& control);

}  // namespace trim
