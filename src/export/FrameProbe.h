#pragma once

#include <string>

#include "export/SelectionCheck.h"

namespace exporting {

// Whether a frame file is there and whole: it opens, starts with the PNG signature and ends with
// the IEND chunk. Two small reads, so a long recording is checked quickly; a file cut short by a
// full disk or a crash is caught, damage inside the image data is not.
FrameState probeFrameFile(const std::string& path);

}  // namespace exporting
