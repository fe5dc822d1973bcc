#include "export/FrameCheck.h"

#include "framestore/FrameFiles.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

std::optional<PixelSize> recordingFrameSize(const recording::CompressedFrameList& frames,
                                            const std::string& outputFolder) {
    if (frames.size() > 0) {
        const platform::Image first = frames.frame(0);
        if (!first.isEmpty()) {
            return PixelSize{static_cast<std::uint32_t>(first.pixelWidth()),
                             static_cast<std::uint32_t>(first.pixelHeight())};
        }
    }
    return pngPixelSize(framestore::frameFilePath(outputFolder, 0));
}

FrameState checkFrameFileSize(const std::string& path, std::optional<PixelSize> recordingSize) {
    if (probeFrameFile(path) == FrameState::Missing) {
        return FrameState::Missing;
    }
    if (recordingSize) {
        if (std::optional<PixelSize> size = pngPixelSize(path); size && *size != *recordingSize) {
            return FrameState::Unreadable;
        }
    }
    return FrameState::Readable;
}

FrameState checkFrameFile(const std::string& path, std::optional<PixelSize> recordingSize) {
    const FrameState state = probeFrameFile(path);
    if (state != FrameState::Readable || !recordingSize) {
        return state;
    }
    const std::optional<PixelSize> size = pngPixelSize(path);
    return size == recordingSize ? FrameState::Readable : FrameState::Unreadable;
}

}  // namespace exporting
