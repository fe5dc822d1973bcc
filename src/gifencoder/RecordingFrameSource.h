#pragma once

#include <cstddef>

#include "gifencoder/FrameSource.h"

namespace recording {
class CompressedFrameList;
}

namespace gifencoder {

// Frames first .. first + count - 1 of the recording held in memory. The list must outlive this
// source and not be cleared while an encode reads it.
class RecordingFrameSource final : public FrameSource {
  public:
    RecordingFrameSource(const recording::CompressedFrameList& frames, std::size_t first,
                         std::size_t count);
    std::size_t frameCount() const override { return count_; }
    platform::Image frame(std::size_t index) const override;

  private:
    const recording::CompressedFrameList& frames_;
    std::size_t first_;
    std::size_t count_;
};

}  // namespace gifencoder
