#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Image.h"

namespace recording {

// The save pass: writes frames 0 .. count - 1 as numbered files on a small pool of threads and
// reports each frame in frame order, one report at a time, whichever thread finished it.
//
// Thread contract: construct and destroy on one thread; the three functions run on the pool's
// threads (readFrame and writeFrame concurrently, step never concurrently with itself).
class FrameWriter {
  public:
    using ReadFrame = std::function<platform::Image(std::size_t index)>;
    // True when the file was written.
    using WriteFrame = std::function<bool(const platform::Image& image, const std::string& path)>;
    // Frame `index` is done; called for 0, 1, 2, ... in order.
    using Step = std::function<void(std::size_t index, bool written)>;

    struct Job {
        std::size_t count = 0;
        std::string folder;
        ReadFrame readFrame;
        WriteFrame writeFrame;
        Step step;
    };

    // Starts at once; `threads` 0 picks from the cores this process may run on.
    explicit FrameWriter(Job job, int threads = 0);
    // Stops handing out frames, then waits for the frames being written.
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Any thread. Returns once every frame is reported (or the writer is stopping).
    void waitUntilDone() const;
    std::size_t threadCount() const { return workers_.size(); }

    // The pool size for this machine: the usable cores less one for the interface, 1 to 8.
    static int defaultThreadCount();

  private:
    void workerLoop();
    void finished(std::size_t index, bool written);

    Job job_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable allReported_;
    std::vector<std::uint8_t> done_;  // 0 pending, 1 written, 2 failed
    std::size_t reported_ = 0;
    std::vector<std::thread> workers_;
};

}  // namespace recording
