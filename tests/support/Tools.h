#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The tool of that name on $PATH, or empty when it is not installed.
std::string systemTool(const std::string& name);

// "WxHxN" of the first video stream of `path` (width, height, frames read), as ffprobe counts
// them; empty when ffprobe is missing or cannot read the file.
std::string probeVideo(const std::string& path);

// The delay of each frame of the GIF at `path` in hundredths, as its graphic control extensions
// hold them (a frame without one counts 0); empty when the file is not a whole GIF.
std::vector<int> gifDelaysHundredths(const std::string& path);

// The duration of each frame of the animated WebP at `path` in milliseconds, as webpmux reads
// them; empty when webpmux is missing or cannot read the file.
std::vector<int> webpDurationsMs(const std::string& path);

// "W x H" of the WebP's canvas as webpmux reads it; empty as above.
std::string webpCanvas(const std::string& path);

}  // namespace testsupport
