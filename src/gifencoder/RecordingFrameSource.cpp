#include "gifencoder/RecordingFrameSource.h"

#include "recording/CompressedFrameList.h"

namespace gifencoder {

RecordingFrameSource::RecordingFrameSource(const recording::CompressedFrameList& frames,
                                           trim::TimelineFrames timeline)
    : frames_(frames), timeline_(std::move(timeline)) {}

platform::Image RecordingFrameSource::frame(std::size_t index) const {
    if (index >= timeline_.size() || timeline_[index].recorded >= frames_.size()) {
        return {};
    }
    return frames_.frame(static_cast<std::size_t>(timeline_[index].recorded));
}

std::chrono::microseconds RecordingFrameSource::duration(std::size_t index) const {
    return index < timeline_.size() ? timeline_[index].duration : std::chrono::microseconds(0);
}

}  // namespace gifencoder
