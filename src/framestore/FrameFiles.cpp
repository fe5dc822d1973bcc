#include "framestore/FrameFiles.h"

#include <cinttypes>
#include <cstdio>

namespace framestore {

std::string frameFileName(std::uint64_t frameNumber) {
    char name[40];
    std::snprintf(name, sizeof name, "frame%08" PRIu64 ".png", frameNumber);
    return name;
}

std::string frameFilePath(const std::string& folder, std::uint64_t frameNumber) {
    return folder + "/" + frameFileName(frameNumber);
}

}  // namespace framestore
