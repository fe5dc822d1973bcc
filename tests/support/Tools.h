#pragma once

#include <string>

namespace testsupport {

// The tool of that name on $PATH, or empty when it is not installed.
std::string systemTool(const std::string& name);

// "WxHxN" of the first video stream of `path` (width, height, frames read), as ffprobe counts
// them; empty when ffprobe is missing or cannot read the file.
std::string probeVideo(const std::string& path);

}  // namespace testsupport
