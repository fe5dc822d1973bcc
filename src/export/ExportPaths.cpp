#include "export/ExportPaths.h"

#include <cstdio>

namespace exporting {

std::string exportImagePath(const std::string& folder, std::uint64_t k) {
    char name[48];
    std::snprintf(name, sizeof name, "/image%lld.png", static_cast<long long>(k));
    return folder + name;
}

std::string escapePercent(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped.push_back(c);
        if (c == '%') {
            escaped.push_back('%');
        }
    }
    return escaped;
}

std::string imageSequencePattern(const std::string& folder) {
    return pathArgument(escapePercent(folder) + "/image%d.png");
}

std::string pathArgument(const std::string& path) {
    if (!path.empty() && path.front() == '-') {
        return "./" + path;
    }
    return path;
}

}  // namespace exporting
