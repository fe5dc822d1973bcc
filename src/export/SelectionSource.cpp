#include "export/SelectionSource.h"

#include "framestore/FrameFiles.h"
#include "gifencoder/PngFrameSource.h"
#include "gifencoder/RecordingFrameSource.h"
#include "recording/CompressedFrameList.h"

namespace exporting {

std::shared_ptr<const gifencoder::FrameSource> recordingFrames(
    const recording::CompressedFrameList& held, const std::string& outputFolder,
    std::vector<std::uint64_t> numbers, std::optional<PixelSize> size) {
    if (held.size() > 0) {
        return std::make_shared<gifencoder::RecordingFrameSource>(held, std::move(numbers));
    }
    std::vector<std::string> paths;
    paths.reserve(numbers.size());
    for (std::uint64_t n : numbers) {
        paths.push_back(framestore::frameFilePath(outputFolder, n));
    }
    std::optional<gifencoder::PixelExtent> expected;
    if (size) {
        expected = gifencoder::PixelExtent{size->width, size->height};
    }
    return std::make_shared<gifencoder::PngFrameSource>(std::move(paths), expected);
}

}  // namespace exporting
