#pragma once

#include <cstdint>
#include <string>

namespace framestore {

// "frame" + the number zero-padded to at least eight digits + ".png".
std::string frameFileName(std::uint64_t frameNumber);

// The frame's file in `folder`: folder + "/" + frameFileName(frameNumber).
std::string frameFilePath(const std::string& folder, std::uint64_t frameNumber);

}  // namespace framestore
