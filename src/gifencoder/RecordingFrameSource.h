#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gifencoder/FrameSource.h"

namespace recording {
class CompressedFrameList;
}

namespace gifencoder {

// The given frames, by their numbers in order, of the recording held in memory. The list must
// outlive this source and not be cleared while an encode reads it.
class RecordingFrameSource final : public FrameSource {
  public:
    RecordingFrameSource(const recording::CompressedFrameList& frames,
                         std::vector<std::uint64_t> numbers);
    std::size_t frameCount() const override { return numbers_.size(); }
    // Empty for a number the list does not hold.
    platform::Image frame(std::size_t index) const override;

  private:
    const recording::CompressedFrameList& frames_;
    std::vector<std::uint64_t> numbers_;
};

}  // namespace gifencoder
