#include "framestore/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <thread>

namespace framestore {

namespace {

std::uint64_t randomTag() {
    std::uint64_t tag = 0;
    if (::getrandom(&tag, sizeof tag, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof tag)) {
        return tag;
    }
    auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return now ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
           std::hash<std::thread::id>{}(std::this_thread::get_id());
}

// Hidden, beside the target, so the rename stays on one file system and no reader that lists
// the folder's frame files ever picks it up.
std::string temporaryPathFor(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char tag[24];
    std::snprintf(tag, sizeof tag, "%016" PRIx64, randomTag());
    return folder + "." + name + "." + tag + ".tmp";
}

// `path` relative to `folderFd` (AT_FDCWD: as it stands).
int createTemporaryFileAt(int folderFd, const std::string& path, std::string& temporaryPath) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = temporaryPathFor(path);
        int fd = ::openat(folderFd, temporaryPath.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool writeAtomicallyAt(int folderFd, const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temporaryPath;
    int fd = createTemporaryFileAt(folderFd, path, temporaryPath);
    if (fd < 0) {
        return false;
    }
    // No fsync: these are working files that a crash makes worthless anyway; what matters is
    // that no reader sees half a file.
    bool written = writeAll(fd, bytes);
    // Linux releases the descriptor even when close fails, so it is never retried.
    written = ::close(fd) == 0 && written;
    if (!written || ::renameat(folderFd, temporaryPath.c_str(), folderFd, path.c_str()) != 0) {
        ::unlinkat(folderFd, temporaryPath.c_str(), 0);
        return false;
    }
    return true;
}

}  // namespace

int createTemporaryFileBeside(const std::string& path, std::string& temporaryPath) {
    return createTemporaryFileAt(AT_FDCWD, path, temporaryPath);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    return writeAtomicallyAt(AT_FDCWD, path, bytes);
}

bool writeFileAtomicallyIn(int folderFd, const std::string& name,
                           std::span<const std::uint8_t> bytes) {
    if (folderFd < 0 || name.empty() || name == "." || name == ".." ||
        name.find('/') != std::string::npos) {
        return false;
    }
    return writeAtomicallyAt(folderFd, name, bytes);
}

}  // namespace framestore
