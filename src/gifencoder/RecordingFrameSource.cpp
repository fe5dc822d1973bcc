#include "gifencoder/RecordingFrameSource.h"

#include "recording/CompressedFrameList.h"

namespace gifencoder {

RecordingFrameSource::RecordingFrameSource(const recording::CompressedFrameList& frames,
                                           std::size_t first, std::size_t count)
    : frames_(frames), first_(first), count_(count) {}

platform::Image RecordingFrameSource::frame(std::size_t index) const {
    if (index >= count_) {
        return {};
    }
    return frames_.frame(first_ + index);
}

}  // namespace gifencoder
