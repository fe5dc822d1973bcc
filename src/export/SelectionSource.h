#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/FrameProbe.h"
#include "gifencoder/FrameSource.h"
#include "trim/TimelineFrame.h"

namespace recording {
class CompressedFrameList;
}

namespace exporting {

// The recording's frames of these numbers, in order, each for its duration: from the recording
// held in memory, which
// reads fastest, or from the frame files in `outputFolder` when memory holds none, each read only
// when it has the recording's `size` (when known). The list must outlive the source and not be
// cleared while it is read.
std::shared_ptr<const gifencoder::FrameSource> recordingFrames(
    const recording::CompressedFrameList& held, const std::string& outputFolder,
    trim::TimelineFrames frames, std::optional<PixelSize> size);
// The same frames without durations, for a reader that takes only the pictures (the scaling).
std::shared_ptr<const gifencoder::FrameSource> recordingFrames(
    const recording::CompressedFrameList& held, const std::string& outputFolder,
    const std::vector<std::uint64_t>& numbers, std::optional<PixelSize> size);

}  // namespace exporting
