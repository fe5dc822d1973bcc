#pragma once

#include "export/ExportChecks.h"
#include "export/Exporter.h"

namespace exporting {

// The timeline's frames for an export that reads pictures itself: from the recording in memory
// when it holds one, which reads fastest, or from the frame files. Frames past the recording's
// end, missing, or of another size than the recording's are left out and counted; a damaged
// file is kept, so the encoder names it.
CheckedFrames heldOrFileFrames(const recording::CompressedFrameList& held, const ExportJob& job);

}  // namespace exporting
