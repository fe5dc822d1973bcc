#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The GIF export's copy step: the selected frames become the numbered export frames and the
// palette sample.
namespace exporting {

struct ExportCopyCount {
    std::uint64_t exportFrames = 0;   // image0.png .. image(n-1).png in the export folder
    std::uint64_t paletteFrames = 0;  // the same for the first 60 in the palette folder
    std::uint64_t missingFrames = 0;  // selected frames that could not be copied
};

// Links (or copies) the frames of these numbers (in order) of the store into the export folder
// and, for the first 60, into the palette folder. A frame that cannot be copied takes no number,
// so the numbering has no gap: ffmpeg's image sequence ends at the first missing number. Each
// failure goes to `log`.
ExportCopyCount copyExportFrames(const std::vector<std::uint64_t>& frames,
                                 const std::string& outputFolder, const std::string& exportFolder,
                                 const std::string& paletteFolder,
                                 const std::function<void(const std::string&)>& log);

}  // namespace exporting
