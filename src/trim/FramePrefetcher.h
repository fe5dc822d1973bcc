#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Image.h"

namespace recording {
class CompressedFrameList;
}

namespace trim {

// Decodes the frame that playback shows next on a worker thread, so that painting a tick only
// draws. The worker starts with the first prefetch.
//
// Thread contract: every method is called from one thread (the main thread). The worker reads
// only the list it was handed, which must outlive the request: call cancel() before the list is
// cleared or destroyed.
class FramePrefetcher {
  public:
    FramePrefetcher() = default;
    ~FramePrefetcher();
    FramePrefetcher(const FramePrefetcher&) = delete;
    FramePrefetcher& operator=(const FramePrefetcher&) = delete;

    // The frame at `index`: the one decoded ahead (waiting for it when it is still on its way),
    // else decoded here.
    platform::Image take(const recording::CompressedFrameList& list, std::size_t index);
    // Starts decoding `index` on the worker; a request not yet started is replaced.
    void prefetch(const recording::CompressedFrameList& list, std::size_t index);
    // Drops the request and the decoded frame; returns once the worker is idle.
    void cancel();

    // Frames take() got from the worker rather than decoding them itself.
    std::uint64_t framesTakenAhead() const { return takenAhead_; }

  private:
    struct Key {
        const recording::CompressedFrameList* list = nullptr;
        std::size_t index = 0;
        std::size_t listSize = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static Key keyFor(const recording::CompressedFrameList& list, std::size_t index);
    void workerLoop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Key> pending_;
    std::optional<Key> busy_;
    std::optional<Key> doneKey_;
    platform::Image done_;
    bool stopping_ = false;
    std::uint64_t takenAhead_ = 0;
    std::thread worker_;
};

}  // namespace trim
