#include "export/ExportCopies.h"

#include <cerrno>
#include <limits>

#include "export/ExportPaths.h"
#include "export/FileOps.h"
#include "export/GifExportPlan.h"
#include "framestore/FrameFiles.h"

namespace exporting {
namespace {

// One frame of the store becomes the next export frame and, among the first 60, palette frame.
void copyOneFrame(std::uint64_t n, bool last, const std::string& outputFolder,
                  const std::string& exportFolder, const std::string& paletteFolder,
                  const std::function<void(const std::string&)>& log, ExportCopyCount& count) {
    std::string source = framestore::frameFilePath(outputFolder, n);
    std::uint64_t k = count.exportFrames;
    if (FileOpResult copied = linkOrCopyFile(source, exportImagePath(exportFolder, k)); !copied) {
        ++count.missingFrames;
        // With the upper handle at the end the selection runs one past the last frame.
        bool pastTheEnd = last && copied.errorCode == ENOENT;
        if (log && !pastTheEnd) {
            log(copied.error);
        }
        return;
    }
    ++count.exportFrames;
    if (k < kPaletteSampleFrames) {
        FileOpResult sampled =
            linkOrCopyFile(source, exportImagePath(paletteFolder, count.paletteFrames));
        if (sampled) {
            ++count.paletteFrames;
        } else if (log) {
            log(sampled.error);
        }
    }
}

}  // namespace

ExportCopyCount copyExportFrames(const std::vector<std::uint64_t>& frames,
                                 const std::string& outputFolder, const std::string& exportFolder,
                                 const std::string& paletteFolder,
                                 const std::function<void(const std::string&)>& log) {
    ExportCopyCount count;
    for (std::uint64_t n : frames) {
        copyOneFrame(n, false, outputFolder, exportFolder, paletteFolder, log, count);
    }
    return count;
}

ExportCopyCount copyExportFrames(std::uint64_t firstFrame, std::uint64_t lastFrame,
                                 const std::string& outputFolder, const std::string& exportFolder,
                                 const std::string& paletteFolder,
                                 const std::function<void(const std::string&)>& log) {
    ExportCopyCount count;
    for (std::uint64_t n = firstFrame; n <= lastFrame; ++n) {
        copyOneFrame(n, n == lastFrame, outputFolder, exportFolder, paletteFolder, log, count);
        if (n == std::numeric_limits<std::uint64_t>::max()) {
            break;
        }
    }
    return count;
}

}  // namespace exporting
