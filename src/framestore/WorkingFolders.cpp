#include "framestore/WorkingFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "framestore/PathComponents.h"

namespace framestore {

namespace {

std::optional<std::string> homeOfUser(const std::string& user) {
    if (user.empty()) {
        const char* home = std::getenv("HOME");
        if (home != nullptr && *home != '\0') {
            return std::string(home);
        }
    }
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int rc = user.empty() ? getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)
                          : getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found);
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace

WorkingFolders workingFoldersIn(const std::string& documentsFolder) {
    return {appendPathComponent(documentsFolder, "Kestrin"),
            appendPathComponent(documentsFolder, "KestrinExport"),
            appendPathComponent(documentsFolder, "KestrinPallete")};
}

std::string documentsFolderExpanded(const std::string& documentsFolder) {
    if (documentsFolder.empty() || documentsFolder.front() != '~') {
        return documentsFolder;
    }
    std::size_t slash = documentsFolder.find('/');
    std::string user = documentsFolder.substr(1, slash == std::string::npos ? slash : slash - 1);
    std::optional<std::string> home = homeOfUser(user);
    if (!home) {
        return documentsFolder;
    }
    if (slash == std::string::npos) {
        return appendPathComponent(*home, "");
    }
    return appendPathComponent(*home, documentsFolder.substr(slash + 1));
}

}  // namespace framestore
