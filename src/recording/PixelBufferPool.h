#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"

namespace recording {

// Pixel buffers for decoded frames, handed back when the last copy of an image goes, so that
// playback of a large recording reuses a few buffers instead of mapping and zero-filling a new
// one a frame. Buffers are not cleared: the decoder writes every byte, or starts from what a
// buffer still holds, which its tag names (0: nothing known).
//
// Thread-safe. Images may outlive the pool; their buffers are then freed as usual.
class PixelBufferPool : public std::enable_shared_from_this<PixelBufferPool> {
  public:
    // Keeps at most `maxIdle` idle buffers of at most `maxIdleBytes` together.
    static std::shared_ptr<PixelBufferPool> create(std::size_t maxIdle, std::size_t maxIdleBytes);

    // A buffer of `size` bytes with unspecified contents: an idle one when one fits.
    std::unique_ptr<std::uint8_t[]> take(std::size_t size);
    // The idle buffer of `size` bytes tagged `tag`, or null.
    std::unique_ptr<std::uint8_t[]> takeTagged(std::size_t size, std::uint64_t tag);
    // The tags of the idle buffers of `size` bytes.
    std::vector<std::uint64_t> idleTags(std::size_t size) const;
    // An image over `buffer` (`height` rows of `stride` bytes) whose buffer comes back here,
    // tagged `tag`.
    platform::Image adopt(std::unique_ptr<std::uint8_t[]> buffer, std::size_t size, int width,
                          int height, int stride, std::uint64_t tag = 0);
    // Names anew what the pixels of a live image from adopt() hold, once its only holder has
    // changed them; false for pixels not from here.
    bool retag(const std::uint8_t* pixels, std::uint64_t tag);
    // Bytes held in idle buffers.
    std::size_t idleBytes() const;
    // Frees the idle buffers.
    void drop();

  private:
    PixelBufferPool(std::size_t maxIdle, std::size_t maxIdleBytes)
        : maxIdle_(maxIdle), maxIdleBytes_(maxIdleBytes) {}
    void giveBack(std::uint8_t* buffer, std::size_t size);

    struct Idle {
        std::unique_ptr<std::uint8_t[]> buffer;
        std::size_t size = 0;
        std::uint64_t tag = 0;
    };
    const std::size_t maxIdle_;
    const std::size_t maxIdleBytes_;
    mutable std::mutex mutex_;
    std::vector<Idle> idle_;
    std::unordered_map<const std::uint8_t*, std::uint64_t> liveTags_;
};

}  // namespace recording
