#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "trim/ThumbnailLoader.h"

namespace recording {
class CompressedFrameList;
}

namespace trim {

// The path of a recorded frame's PNG file; empty for none. Called on the workers.
using FrameFilePath = std::function<std::string(std::uint64_t recorded)>;

// How the filmstrip's workers read a recorded frame: from the frame list while it holds the
// frame, else from its PNG file (a recording whose frames are only on disk). The list must
// outlive the reader's use (see ThumbnailLoader).
ThumbnailLoader::FrameReader filmstripFrameReader(const recording::CompressedFrameList& list,
                                                  FrameFilePath frameFile);

}  // namespace trim
