#include "framestore/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace framestore {

FolderHandle FolderHandle::open(const std::string& path) {
    std::string folder = path;
    // With a trailing separator the last component would be followed even with O_NOFOLLOW.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return FolderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

}  // namespace framestore
