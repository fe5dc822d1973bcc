#pragma once

#include <cstddef>

#include "gifencoder/FrameSource.h"
#include "trim/TimelineFrame.h"

namespace recording {
class CompressedFrameList;
}

namespace gifencoder {

// The given frames of the recording held in memory, by their recorded numbers in order, each for
// its duration. The list must outlive this source and not be cleared while an encode reads it.
class RecordingFrameSource final : public FrameSource {
  public:
    RecordingFrameSource(const recording::CompressedFrameList& frames,
                         trim::TimelineFrames timeline);
    std::size_t frameCount() const override { return timeline_.size(); }
    // Empty for a number the list does not hold.
    platform::Image frame(std::size_t index) const override;
    std::chrono::microseconds duration(std::size_t index) const override;

  private:
    const recording::CompressedFrameList& frames_;
    trim::TimelineFrames timeline_;
};

}  // namespace gifencoder
