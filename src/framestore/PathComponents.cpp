#include "framestore/PathComponents.h"

namespace framestore {

namespace {

std::string collapsedSeparators(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !result.empty() && result.back() == '/') {
            continue;
        }
        result.push_back(c);
    }
    if (result.size() > 1 && result.back() == '/') {
        result.pop_back();
    }
    return result;
}

}  // namespace

std::string appendPathComponent(const std::string& base, const std::string& component) {
    if (base.empty()) {
        return collapsedSeparators(component);
    }
    return collapsedSeparators(base + "/" + component);
}

}  // namespace framestore
