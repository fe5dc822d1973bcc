#pragma once

#include <string>

namespace framestore {

// A working folder held open from start-up. Files written through it land in the folder that
// was checked then, whatever its path names later: a link put in its place never receives them.
// Move-only; the descriptor may be used from any thread while the handle lives.
class FolderHandle {
  public:
    FolderHandle() = default;
    // The real folder at `path`; not open when nothing, a link or a file is there.
    static FolderHandle open(const std::string& path);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

  private:
    explicit FolderHandle(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace framestore
