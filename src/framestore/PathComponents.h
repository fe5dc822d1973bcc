#pragma once

#include <string>

namespace framestore {

// `base` and `component` joined by one '/', runs of '/' collapsed and a trailing '/' dropped
// (a lone "/" stays). An empty base gives the component alone.
std::string appendPathComponent(const std::string& base, const std::string& component);

}  // namespace framestore
