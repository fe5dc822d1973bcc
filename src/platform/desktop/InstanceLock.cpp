#include "platform/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Never through a link; never blocked by a FIFO put in its place.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

bool makeFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Read-write where it may be created; read-only is enough to lock a file that already exists
// in a folder this user cannot write.
int openLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0600);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) {
        return fd;
    }
    const int cannotCreate = errno;
    fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0 && errno == ENOENT) {
        errno = cannotCreate;  // the reason there is none
    }
    return fd;
}

// The folder is what cannot hold a lock file, rather than something put where the file goes.
bool folderCannotHoldFile(int error) {
    return error == ENOTDIR || error == EACCES || error == EROFS || error == ENOSPC ||
           error == EDQUOT || error == ENOENT;
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

InstanceLock::Outcome InstanceLock::fail(const std::string& what) {
    error_ = path_ + ": " + what;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return Outcome::Unusable;
}

// Takes the lock on the descriptor just opened, without waiting; keeps it only when taken.
InstanceLock::Outcome InstanceLock::lockDescriptor() {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        return Outcome::Taken;
    }
    const int saved = errno;
    ::close(fd_);
    fd_ = -1;
    if (saved == EWOULDBLOCK) {
        return Outcome::HeldElsewhere;
    }
    error_ = path_ + ": " + std::strerror(saved);
    return Outcome::Unusable;
}

InstanceLock::Outcome InstanceLock::take(const std::string& folder, const std::string& fileName) {
    if (fd_ >= 0) {
        return Outcome::Taken;
    }
    error_.clear();
    if (folder.empty()) {
        path_ = fileName;
        return fail("no folder for the lock (HOME is not set)");
    }
    path_ = (std::filesystem::path(folder) / fileName).string();
    if (!makeFolder(folder)) {
        const int saved = errno;
        error_ = folder + ": " + std::strerror(saved);
        return folderCannotHoldFile(saved) ? Outcome::FolderUnusable : Outcome::Unusable;
    }
    fd_ = openLockFile(path_);
    if (fd_ < 0) {
        const int saved = errno;
        fail(saved == ELOOP ? "is a symbolic link" : std::strerror(saved));
        return folderCannotHoldFile(saved) ? Outcome::FolderUnusable : Outcome::Unusable;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        return fail(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail("is not a regular file");
    }
    return lockDescriptor();
}

InstanceLock::Outcome InstanceLock::takeOnFolder(const std::string& folder) {
    if (fd_ >= 0) {
        return Outcome::Taken;
    }
    error_.clear();
    path_ = folder;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        return fail(std::strerror(errno));
    }
    return lockDescriptor();
}

}  // namespace platform
