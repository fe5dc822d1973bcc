#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace journal {

// Where a frame list reads back the payloads it let go of: the journal being written, or one
// opened for recovery. Any thread.
class FramePayloads {
  public:
    virtual ~FramePayloads() = default;
    // The payload holding frame `frameNumber`'s pixels (its own, or the frame it repeats),
    // checked against its CRC; nothing when it is not there or cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> payload(std::uint32_t frameNumber) const = 0;
};

}  // namespace journal
