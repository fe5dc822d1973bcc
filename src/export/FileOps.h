#pragma once

#include <filesystem>
#include <string>

// File operations of the export's save and copy steps.
namespace exporting {

struct FileOpResult {
    bool ok = true;
    std::string error;  // what failed, for the log
    int errorCode = 0;  // the errno behind it, for the alert's reason
    explicit operator bool() const { return ok; }
};

// Moves a file to `to`, replacing a file or link there. Across file systems it copies into a
// temporary file beside the target, renames that over the target and then removes the source, so
// the target is never seen half-written. A directory at `to` is refused, never removed.
FileOpResult moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// A hard link when both sides share a file system, else a complete copy; a file already at `to`
// is replaced. Only for files that are never rewritten in place, like the recorded frames.
FileOpResult linkOrCopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file or link at `path`; nothing there is fine, a directory is refused.
FileOpResult removeFileIfPresent(const std::filesystem::path& path);

}  // namespace exporting
