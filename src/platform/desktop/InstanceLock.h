#pragma once

#include <string>

namespace platform {

// The one-instance lock: an flock() on a file beside the user's working data. The kernel drops
// it with the process, so a lock file a crash left behind never blocks the next start.
class InstanceLock {
  public:
    enum class Outcome {
        Taken,           // this process holds it now
        HeldElsewhere,   // a live process holds it
        Unusable,        // no lock can be had there (error() says why): nobody may run unguarded
        FolderUnusable,  // the folder cannot hold a lock file (not a folder, read-only, full)
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the folder (0700) when it is missing, opens the file without following a link
    // and takes the lock without waiting.
    Outcome take(const std::string& folder, const std::string& fileName);
    // Locks an existing folder itself, through a descriptor on it: no file is made, so this
    // works where nothing can be written.
    Outcome takeOnFolder(const std::string& folder);
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    bool held() const { return fd_ >= 0; }

  private:
    Outcome fail(const std::string& what);
    Outcome lockDescriptor();

    std::string path_;
    std::string error_;
    int fd_ = -1;
};

}  // namespace platform
