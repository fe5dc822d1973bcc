#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framestore {

// Writes `bytes` to `path` so that readers see the old file or the complete new one, never a
// part: a fresh temporary file in the same folder (mode 0644 less the umask), renamed over the
// target. On failure the temporary file is gone, the target is as it was, and false returns.
// Thread-safe; concurrent writes to one path leave one of them complete.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The same for the file `name` (one path component) in the folder open as `folderFd`: the
// temporary file and the rename go through the descriptor, never through the folder's path.
bool writeFileAtomicallyIn(int folderFd, const std::string& name,
                           std::span<const std::uint8_t> bytes);

// Creates a fresh hidden temporary file beside `path` (same folder, so a rename onto `path` stays
// on one file system) and opens it for writing; its path goes to `temporaryPath`. -1 on failure
// (errno tells why).
int createTemporaryFileBeside(const std::string& path, std::string& temporaryPath);

// Writes all of `bytes` to `fd`, going on after short writes and interruptions; false on an error
// (errno tells which).
bool writeAll(int fd, std::span<const std::uint8_t> bytes);

}  // namespace framestore
