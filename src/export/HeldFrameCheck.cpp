#include "export/HeldFrameCheck.h"

#include "export/FrameCheck.h"
#include "framestore/FrameFiles.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

CheckedFrames heldOrFileFrames(const recording::CompressedFrameList& held, const ExportJob& job) {
    if (const std::size_t count = held.size(); count > 0) {
        return checkTimelineFrames(job.frames, count,
                                   [](std::uint64_t) { return FrameState::Readable; });
    }
    const std::string folder = job.paths.s_Output_Folder.toStdString();
    const std::optional<PixelSize> size = recordingFrameSize(held, folder);
    return checkTimelineFrames(job.frames, job.recordedFrames, [&](std::uint64_t n) {
        return checkFrameFileSize(framestore::frameFilePath(folder, n), size);
    });
}

}  // namespace exporting
