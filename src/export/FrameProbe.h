#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "export/SelectionCheck.h"

namespace exporting {

// Whether a frame file is there and whole: it opens, starts with the PNG signature and ends with
// the IEND chunk. Two small reads, so a long recording is checked quickly; a file cut short by a
// full disk or a crash is caught, damage inside the image data is not.
FrameState probeFrameFile(const std::string& path);

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The width and height a PNG file's header gives, as the encoders will read the frame; nothing
// when the file is not there or does not start as a PNG.
std::optional<PixelSize> pngPixelSize(const std::string& path);

}  // namespace exporting
