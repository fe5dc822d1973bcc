#include "gifencoder/RecordingFrameSource.h"

#include "recording/CompressedFrameList.h"

namespace gifencoder {

RecordingFrameSource::RecordingFrameSource(const recording::CompressedFrameList& frames,
                                           std::vector<std::uint64_t> numbers)
    : frames_(frames), numbers_(std::move(numbers)) {}

platform::Image RecordingFrameSource::frame(std::size_t index) const {
    if (index >= numbers_.size() || numbers_[index] >= frames_.size()) {
        return {};
    }
    return frames_.frame(static_cast<std::size_t>(numbers_[index]));
}

}  // namespace gifencoder
