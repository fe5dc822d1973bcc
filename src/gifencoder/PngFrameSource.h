#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "gifencoder/FrameSizeLimit.h"
#include "gifencoder/FrameSource.h"

namespace gifencoder {

// Frames read from PNG files, one path and one duration per frame; each must have the size
// `expected` (the recording's own) when that is given, and be within the frame limits in any case.
class PngFrameSource final : public FrameSource {
  public:
    PngFrameSource(std::vector<std::string> paths, std::vector<std::chrono::microseconds> durations,
                   std::optional<PixelExtent> expected = std::nullopt);
    std::size_t frameCount() const override { return paths_.size(); }
    platform::Image frame(std::size_t index) const override;
    // None (0) for a frame given no duration.
    std::chrono::microseconds duration(std::size_t index) const override;

  private:
    std::vector<std::string> paths_;
    std::vector<std::chrono::microseconds> durations_;
    std::optional<PixelExtent> expected_;
};

// The PNG file at `path` as premultiplied BGRA; empty when it cannot be read or decoded, or when
// its header claims a size beyond the frame limits or other than `expected`. Nothing is
// allocated for the pixels before the size is checked.
platform::Image readPngFile(const std::string& path,
                            std::optional<PixelExtent> expected = std::nullopt);
// The same from an open stream, read from its current position; the stream stays open.
platform::Image readPngStream(std::FILE* stream, std::optional<PixelExtent> expected);

}  // namespace gifencoder
