#pragma once

#include <optional>
#include <string>

#include "export/FrameProbe.h"
#include "export/SelectionCheck.h"

namespace recording {
class CompressedFrameList;
}

namespace exporting {

// The size every frame of the recording has: its first frame's in memory, else the size frame
// 0's file gives; nothing when neither is there.
std::optional<PixelSize> recordingFrameSize(const recording::CompressedFrameList& frames,
                                            const std::string& outputFolder);

// Whether a frame file can go into an export: whole (probeFrameFile) and, when the recording's
// size is known, of that size. A file of another size (replaced since it was recorded) counts as
// unreadable, so it is left out and counted as a missing one is: ffmpeg and img2webp give up at
// the first frame whose size differs from the others'.
FrameState checkFrameFile(const std::string& path, std::optional<PixelSize> recordingSize);

// Only the size: a file that is there but of another size is Unreadable, anything else as
// probeFrameFile says Missing or Readable.
FrameState checkFrameFileSize(const std::string& path, std::optional<PixelSize> recordingSize);

}  // namespace exporting
