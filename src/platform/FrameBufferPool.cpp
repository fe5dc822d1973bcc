#include "platform/FrameBufferPool.h"

namespace platform {

std::shared_ptr<FrameBufferPool> FrameBufferPool::create(std::size_t keptBlocks) {
    return std::shared_ptr<FrameBufferPool>(new FrameBufferPool(keptBlocks));
}

std::shared_ptr<std::uint8_t> FrameBufferPool::acquire(std::size_t bytes) {
    std::unique_ptr<std::uint8_t[]> block;
    {
        std::lock_guard lock(mutex_);
        if (bytes != blockBytes_) {
            free_.clear();
            blockBytes_ = bytes;
        } else if (!free_.empty()) {
            block = std::move(free_.back());
            free_.pop_back();
        }
    }
    if (!block) {
        block.reset(new std::uint8_t[bytes]);
    }
    std::weak_ptr<FrameBufferPool> pool = weak_from_this();
    return std::shared_ptr<std::uint8_t>(block.release(), [pool, bytes](std::uint8_t* raw) {
        if (auto alive = pool.lock()) {
            alive->giveBack(raw, bytes);
        } else {
            delete[] raw;
        }
    });
}

void FrameBufferPool::giveBack(std::uint8_t* block, std::size_t bytes) {
    std::unique_ptr<std::uint8_t[]> owned(block);
    std::lock_guard lock(mutex_);
    if (bytes == blockBytes_ && free_.size() < keptBlocks_) {
        free_.push_back(std::move(owned));
    }
}

}  // namespace platform
