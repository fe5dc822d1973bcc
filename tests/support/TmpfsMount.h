#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A small tmpfs mounted over a folder for the test's lifetime, so a test can fill a disk. Needs
// the right to mount (root); mounted() says whether it worked and error() why not.
class TmpfsMount {
  public:
    TmpfsMount(const std::filesystem::path& where, const char* options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path where_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace testsupport
