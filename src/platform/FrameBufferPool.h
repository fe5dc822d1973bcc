#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Frame-sized blocks that come back when the last image sharing one lets it go, so a stream of
// full-screen pictures does not map and fault fresh pages for each one. Thread-safe; a block
// may outlive its pool (it is then freed).
class FrameBufferPool : public std::enable_shared_from_this<FrameBufferPool> {
  public:
    static std::shared_ptr<FrameBufferPool> create(std::size_t keptBlocks);

    // A block of `bytes`; its deleter returns it to the pool (or frees it when the pool is full
    // or the size changed since).
    std::shared_ptr<std::uint8_t> acquire(std::size_t bytes);

  private:
    explicit FrameBufferPool(std::size_t keptBlocks) : keptBlocks_(keptBlocks) {}
    void giveBack(std::uint8_t* block, std::size_t bytes);

    std::mutex mutex_;
    std::size_t keptBlocks_;
    std::size_t blockBytes_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> free_;
};

}  // namespace platform
