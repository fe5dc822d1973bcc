#include "export/SelectionSource.h"

#include "framestore/FrameFiles.h"
#include "gifencoder/PngFrameSource.h"
#include "gifencoder/RecordingFrameSource.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

std::shared_ptr<const gifencoder::FrameSource> recordingFrames(
    const recording::CompressedFrameList& held, const std::string& outputFolder,
    trim::TimelineFrames frames, std::optional<PixelSize> size) {
    if (held.size() > 0) {
        return std::make_shared<gifencoder::RecordingFrameSource>(held, std::move(frames));
    }
    std::vector<std::string> paths;
    std::vector<std::chrono::microseconds> durations;
    paths.reserve(frames.size());
    durations.reserve(frames.size());
    for (const trim::TimelineFrame& frame : frames) {
        paths.push_back(framestore::frameFilePath(outputFolder, frame.recorded));
        durations.push_back(frame.duration);
    }
    std::optional<gifencoder::PixelExtent> expected;
    if (size) {
        expected = gifencoder::PixelExtent{size->width, size->height};
    }
    return std::make_shared<gifencoder::PngFrameSource>(std::move(paths), std::move(durations),
                                                        expected);
}

std::shared_ptr<const gifencoder::FrameSource> recordingFrames(
    const recording::CompressedFrameList& held, const std::string& outputFolder,
    const std::vector<std::uint64_t>& numbers, std::optional<PixelSize> size) {
    trim::TimelineFrames frames;
    frames.reserve(numbers.size());
    for (std::uint64_t n : numbers) {
        frames.push_back({n, std::chrono::microseconds(0)});
    }
    return recordingFrames(held, outputFolder, std::move(frames), size);
}

}  // namespace exporting
