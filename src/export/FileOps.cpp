#include "export/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framestore/AtomicFile.h"

namespace exporting {
namespace {

FileOpResult failure(const std::string& what, const std::filesystem::path& path, int error) {
    return {false, what + " " + path.string() + ": " + std::strerror(error), error};
}

bool isDirectory(const std::filesystem::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Copies `source` to a temporary file beside `target`, then renames it into place.
FileOpResult copyIntoPlace(const std::filesystem::path& source,
                           const std::filesystem::path& target) {
    int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return failure("cannot open", source, errno);
    }
    struct stat info {};
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        int error = errno ? errno : EINVAL;
        close(in);
        return failure("not a regular file:", source, error);
    }
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    int out = mkostemp(pattern.data(), O_CLOEXEC);
    if (out < 0) {
        int error = errno;
        close(in);
        return failure("cannot create a file beside", target, error);
    }
    FileOpResult result;
    char buffer[1 << 16];
    while (result.ok) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result = failure("cannot read", source, errno);
        } else if (got == 0) {
            break;
        } else if (!framestore::writeAll(out, {reinterpret_cast<const std::uint8_t*>(buffer),
                                               static_cast<std::size_t>(got)})) {
            result = failure("cannot write", pattern, errno);
        }
    }
    if (result.ok && (fchmod(out, info.st_mode & 07777) != 0 || fsync(out) != 0)) {
        result = failure("cannot finish", pattern, errno);
    }
    close(in);
    if (close(out) != 0 && result.ok) {
        result = failure("cannot finish", pattern, errno);
    }
    if (result.ok && rename(pattern.c_str(), target.c_str()) != 0) {
        result = failure("cannot rename into", target, errno);
    }
    if (!result.ok) {
        unlink(pattern.c_str());
    }
    return result;
}

}  // namespace

FileOpResult moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (isDirectory(to)) {
        return failure("refusing to replace a folder:", to, EISDIR);
    }
    if (rename(from.c_str(), to.c_str()) == 0) {
        return {};
    }
    if (errno != EXDEV) {
        return failure("cannot move to", to, errno);
    }
    FileOpResult copied = copyIntoPlace(from, to);
    if (!copied) {
        return copied;
    }
    // The target is complete; a source left behind is only clutter in a working folder.
    unlink(from.c_str());
    return {};
}

FileOpResult linkOrCopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (isDirectory(to)) {
        return failure("refusing to replace a folder:", to, EISDIR);
    }
    if (link(from.c_str(), to.c_str()) == 0) {
        return {};
    }
    if (errno == ENOENT && access(from.c_str(), F_OK) != 0) {
        return failure("cannot read", from, ENOENT);
    }
    if (errno == EEXIST) {
        // Link beside the target and rename over it, so the old file is replaced in one step.
        std::filesystem::path temporary = to;
        temporary += ".link";
        unlink(temporary.c_str());
        if (link(from.c_str(), temporary.c_str()) == 0) {
            if (rename(temporary.c_str(), to.c_str()) == 0) {
                return {};
            }
            unlink(temporary.c_str());
        }
    }
    // Different file systems, or one without hard links.
    return copyIntoPlace(from, to);
}

FileOpResult removeFileIfPresent(const std::filesystem::path& path) {
    if (isDirectory(path)) {
        return failure("refusing to remove a folder:", path, EISDIR);
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        return failure("cannot remove", path, errno);
    }
    return {};
}

}  // namespace exporting
