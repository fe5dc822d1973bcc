#include "recording/PixelBufferPool.h"

#include <algorithm>

namespace recording {

std::shared_ptr<PixelBufferPool> PixelBufferPool::create(std::size_t maxIdle,
                                                         std::size_t maxIdleBytes) {
    return std::shared_ptr<PixelBufferPool>(new PixelBufferPool(maxIdle, maxIdleBytes));
}

std::unique_ptr<std::uint8_t[]> PixelBufferPool::take(std::size_t size) {
    {
        std::lock_guard lock(mutex_);
        const auto fit =
            std::find_if(idle_.begin(), idle_.end(), [&](const Idle& i) { return i.size == size; });
        if (fit != idle_.end()) {
            std::unique_ptr<std::uint8_t[]> buffer = std::move(fit->buffer);
            idle_.erase(fit);
            return buffer;
        }
        // Frames of another size are not coming back soon: the recording changed.
        idle_.clear();
    }
    return std::make_unique_for_overwrite<std::uint8_t[]>(size);
}

std::unique_ptr<std::uint8_t[]> PixelBufferPool::takeTagged(std::size_t size, std::uint64_t tag) {
    std::lock_guard lock(mutex_);
    const auto fit = std::find_if(idle_.begin(), idle_.end(),
                                  [&](const Idle& i) { return i.size == size && i.tag == tag; });
    if (fit == idle_.end()) {
        return nullptr;
    }
    std::unique_ptr<std::uint8_t[]> buffer = std::move(fit->buffer);
    idle_.erase(fit);
    return buffer;
}

std::vector<std::uint64_t> PixelBufferPool::idleTags(std::size_t size) const {
    std::lock_guard lock(mutex_);
    std::vector<std::uint64_t> tags;
    for (const Idle& i : idle_) {
        if (i.size == size && i.tag != 0) {
            tags.push_back(i.tag);
        }
    }
    return tags;
}

platform::Image PixelBufferPool::adopt(std::unique_ptr<std::uint8_t[]> buffer, std::size_t size,
                                       int width, int height, int stride, std::uint64_t tag) {
    std::weak_ptr<PixelBufferPool> pool = weak_from_this();
    {
        std::lock_guard lock(mutex_);
        liveTags_[buffer.get()] = tag;
    }
    std::shared_ptr<const std::uint8_t> pixels(buffer.release(),
                                               [pool, size](const std::uint8_t* p) {
                                                   auto* writable = const_cast<std::uint8_t*>(p);
                                                   if (auto alive = pool.lock()) {
                                                       alive->giveBack(writable, size);
                                                   } else {
                                                       delete[] writable;
                                                   }
                                               });
    return platform::Image::fromSharedBgra(width, height, stride, std::move(pixels));
}

bool PixelBufferPool::retag(const std::uint8_t* pixels, std::uint64_t tag) {
    std::lock_guard lock(mutex_);
    const auto live = liveTags_.find(pixels);
    if (live == liveTags_.end()) {
        return false;
    }
    live->second = tag;
    return true;
}

void PixelBufferPool::giveBack(std::uint8_t* buffer, std::size_t size) {
    std::unique_ptr<std::uint8_t[]> owned(buffer);  // freed after the lock when not kept
    std::lock_guard lock(mutex_);
    std::uint64_t tag = 0;
    if (const auto live = liveTags_.find(buffer); live != liveTags_.end()) {
        tag = live->second;
        liveTags_.erase(live);
    }
    std::size_t idleBytes = size;
    for (const Idle& i : idle_) {
        idleBytes += i.size;
    }
    if (idle_.size() < maxIdle_ && idleBytes <= maxIdleBytes_) {
        idle_.push_back({std::move(owned), size, tag});
    }
}

std::size_t PixelBufferPool::idleBytes() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const Idle& i : idle_) {
        bytes += i.size;
    }
    return bytes;
}

void PixelBufferPool::drop() {
    std::vector<Idle> freed;
    {
        std::lock_guard lock(mutex_);
        freed.swap(idle_);
    }
}

}  // namespace recording
