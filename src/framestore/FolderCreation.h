#pragma once

#include <string>

namespace framestore {

// True when any entry is at `path` (links followed; a regular file counts as present, and is
// left alone) or when the folder and its missing parents could be created.
bool ensureFolderExists(const std::string& path);

}  // namespace framestore
