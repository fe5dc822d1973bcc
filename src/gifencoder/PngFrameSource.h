#pragma once

#include <string>
#include <vector>

#include "gifencoder/FrameSource.h"

namespace gifencoder {

// Frames read from PNG files, one path per frame.
class PngFrameSource final : public FrameSource {
  public:
    explicit PngFrameSource(std::vector<std::string> paths);
    std::size_t frameCount() const override { return paths_.size(); }
    platform::Image frame(std::size_t index) const override;

  private:
    std::vector<std::string> paths_;
};

// The PNG file at `path` as premultiplied BGRA; empty when it cannot be read or decoded.
platform::Image readPngFile(const std::string& path);

}  // namespace gifencoder
