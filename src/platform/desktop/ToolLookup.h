#pragma once

#include <string>

namespace platform {

// Full path of a bundled command-line tool: `<executable dir>/../libexec/vantelo/<name>` when it is
// there and executable, else the first executable `<name>` on PATH, else empty.
std::string findTool(const std::string& name, const std::string& executableDir,
                     const std::string& pathVariable);

}  // namespace platform
