#include "framestore/FrameFiles.h"

#include <sys/stat.h>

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

std::vector<std::uint64_t> missingFrameFiles(const std::string& folder, std::uint64_t count) {
    std::vector<std::uint64_t> missing;
    for (std::uint64_t frame = 0; frame < count; ++frame) {
        struct stat info {};
        if (::lstat(frameFilePath(folder, frame).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            missing.push_back(frame);
        }
    }
    return missing;
}

}  // namespace framestore
