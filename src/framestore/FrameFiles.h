#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framestore {

// "frame" + the number zero-padded to at least eight digits + ".png".
std::string frameFileName(std::uint64_t frameNumber);

// The frame's file in `folder`: folder + "/" + frameFileName(frameNumber).
std::string frameFilePath(const std::string& folder, std::uint64_t frameNumber);

// The frame numbers below `count` that have no regular file in `folder`, in order: what a save
// pass could not write, so a reader can say that the store is partial.
std::vector<std::uint64_t> missingFrameFiles(const std::string& folder, std::uint64_t count);

}  // namespace framestore
