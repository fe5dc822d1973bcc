#pragma once

#include <atomic>
#include <string>
#include <vector>

// A tool run from a worker thread that waits for it, for work that is not the export itself.
namespace exporting {

// Runs `program` with `arguments` in `workingDirectory` (empty: the app's own) and waits; true
// when it exited with status 0. Kills it soon after `cancelled` (may be null) is set.
bool runToolAndWait(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingDirectory, const std::atomic<bool>* cancelled);

}  // namespace exporting
