#include "export/HeldFrames.h"

#include "export/FrameCheck.h"
#include "export/SelectionCheck.h"
#include "framestore/FrameFiles.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

CheckedFrames checkHeldFrames(const ExportJob& job, const recording::CompressedFrameList& frames) {
    if (const std::size_t held = frames.size(); held > 0) {
        return checkTimelineFrames(job.frames, held,
                                   [](std::uint64_t) { return FrameState::Readable; });
    }
    const std::string folder = job.paths.s_Output_Folder.toStdString();
    const std::optional<PixelSize> size = recordingFrameSize(frames, folder);
    return checkTimelineFrames(job.frames, job.recordedFrames, [&](std::uint64_t n) {
        return checkFrameFileSize(framestore::frameFilePath(folder, n), size);
    });
}

}  // namespace exporting
