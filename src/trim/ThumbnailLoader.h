#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "trim/ThumbnailCache.h"

namespace trim {

// Makes thumbnails on worker threads: reads the recorded frame, fits it into the cell and hands
// it back; the caller keeps it (ThumbnailCache) when it drains the results.
//
// Thread contract: request, takeReady and cancel are called from one thread (the main thread)
// and never wait for a decode, except cancel. `readFrame` runs on the workers: what it reads must
// outlive the requests (call cancel() before it goes). `ready` runs on a worker when results
// wait and none were waiting before; it must only post to the owner thread.
class ThumbnailLoader {
  public:
    using FrameReader = std::function<platform::Image(std::uint64_t recorded)>;
    // The cell's width for a height.
    using CellWidth = std::function<int(int height)>;

    ThumbnailLoader(FrameReader readFrame, CellWidth cellWidth, std::function<void()> ready,
                    int workers);
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    // The thumbnails wanted now, the most urgent first; replaces the requests not yet started.
    void request(const std::vector<ThumbnailKey>& wanted);
    // The thumbnails made since the last call.
    std::vector<std::pair<ThumbnailKey, platform::Image>> takeReady();
    // Drops the requests and the results; returns once no worker reads a frame.
    void cancel();

    // Thumbnails made so far (an empty image for a frame that could not be read counts too).
    std::uint64_t made() const;

  private:
    void workerLoop();

    FrameReader readFrame_;
    CellWidth cellWidth_;
    std::function<void()> ready_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ThumbnailKey> wanted_;
    std::vector<std::pair<ThumbnailKey, platform::Image>> done_;
    std::vector<ThumbnailKey> busy_;
    std::uint64_t generation_ = 0;
    std::uint64_t made_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace trim
