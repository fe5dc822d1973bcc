#include "export/ExportCopies.h"

#include "export/ExportPaths.h"
#include "export/FileOps.h"
#include "export/GifExportPlan.h"
#include "framestore/FrameFiles.h"

namespace exporting {
namespace {

// One frame of the store becomes the next export frame and, among the first 60, palette frame.
void copyOneFrame(std::uint64_t n, const std::string& outputFolder, const std::string& exportFolder,
                  const std::string& paletteFolder,
                  const std::function<void(const std::string&)>& log, ExportCopyCount& count) {
    std::string source = framestore::frameFilePath(outputFolder, n);
    std::uint64_t k = count.exportFrames;
    if (FileOpResult copied = linkOrCopyFile(source, exportImagePath(exportFolder, k)); !copied) {
        ++count.missingFrames;
        if (log) {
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
        copyOneFrame(n, outputFolder, exportFolder, paletteFolder, log, count);
    }
    return count;
}

}  // namespace exporting
