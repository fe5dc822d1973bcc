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
// reports each frame in frame order, one report at a time, whichever thread finished it. The
// decoded frames in flight are bounded by memory as well as by the pool: a thread starts on the
// next frame only while the frames being written, plus one more of the largest size seen, fit
// the budget (one frame always goes ahead). Its memory goes back to the system at the end.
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
        // Bytes of decoded frames the pass may hold at once; 0 picks defaultMemoryBudget().
        std::size_t memoryBudget = 0;
        // When not empty, only these frame numbers are written (the ones that failed before),
        // in this order, and `count` is ignored; readFrame, writeFrame and step get the frame
        // numbers themselves.
        std::vector<std::size_t> onlyFrames;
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
    // A third (the encoder holds two more buffers a frame) of 512 MiB, or of a quarter of the
    // memory available now when that is less.
    static std::size_t defaultMemoryBudget();
    // Any thread: the most decoded frames that were held at once so far.
    std::size_t mostFramesInFlight() const;

  private:
    void workerLoop();
    // `position` in the pass: the frame number, or its place in onlyFrames.
    void finished(std::size_t position, bool written);
    std::size_t frameAt(std::size_t position) const;
    // Waits for room in the budget and books `largestFrame_` for the next frame; false when
    // the writer is stopping.
    bool reserveFrameMemory(std::size_t& booked);
    void settleFrameMemory(std::size_t& booked, std::size_t actual);
    void releaseFrameMemory(std::size_t booked);

    Job job_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable allReported_;
    std::vector<std::uint8_t> done_;  // 0 pending, 1 written, 2 failed
    std::size_t reported_ = 0;
    // Memory of the frames in flight, under mutex_.
    std::condition_variable memoryFreed_;
    std::size_t bytesInFlight_ = 0;
    std::size_t framesInFlight_ = 0;
    std::size_t mostFramesInFlight_ = 0;
    std::size_t largestFrame_ = 0;  // 0 until a frame was read
    std::vector<std::thread> workers_;
};

}  // namespace recording
