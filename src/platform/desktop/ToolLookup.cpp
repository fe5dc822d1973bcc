#include "platform/desktop/ToolLookup.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace platform {
namespace {

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string findTool(const std::string& name, const std::string& executableDir,
                     const std::string& pathVariable) {
    // A name with a separator would let the lookup escape the folders searched.
    if (name.empty() || name.find('/') != std::string::npos) {
        return {};
    }
    if (!executableDir.empty()) {
        auto bundled = std::filesystem::path(executableDir) / ".." / "libexec" / "vantelo" / name;
        if (isExecutableFile(bundled)) {
            return std::filesystem::weakly_canonical(bundled).string();
        }
    }
    std::stringstream folders(pathVariable);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty or relative PATH entry means the working folder; never trust it for a tool.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        auto candidate = std::filesystem::path(folder) / name;
        if (isExecutableFile(candidate)) {
            return candidate.string();
        }
    }
    return {};
}

}  // namespace platform
