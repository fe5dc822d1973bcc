#pragma once

#include <functional>
#include <string>

namespace framestore {

using LogSink = std::function<void(const std::string&)>;

// Removes everything inside `folder` and keeps the folder. Links inside are removed as links;
// nothing outside the folder is touched. Each entry that cannot be removed logs one line
// "oops: " + the error's description, and the emptying goes on with the next entry. A missing
// folder, or a path that is not a folder, logs nothing. Call from one thread per folder.
void removeAllContentInFolder(const std::string& folder, const LogSink& log);

}  // namespace framestore
