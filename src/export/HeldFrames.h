#pragma once

#include "export/ExportChecks.h"
#include "export/Exporter.h"

namespace exporting {

// The job's frames an export can read straight from the recording in memory, or from the frame
// files when memory holds no recording. Frames past the recording's end, missing, or of another
// size than the recording's are left out and counted; a damaged file is kept, so the encoder
// names it.
CheckedFrames checkHeldFrames(const ExportJob& job, const recording::CompressedFrameList& frames);

}  // namespace exporting
