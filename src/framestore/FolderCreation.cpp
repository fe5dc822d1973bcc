#include "framestore/FolderCreation.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace framestore {

bool ensureFolderExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A dangling link at the path makes the final mkdir fail with EEXIST; that is a failure.
    return !error && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace framestore
