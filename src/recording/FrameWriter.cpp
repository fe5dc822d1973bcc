#include "recording/FrameWriter.h"

#include <algorithm>

#include "framestore/FrameFiles.h"
#include "platform/UsableCores.h"

namespace recording {

int FrameWriter::defaultThreadCount() {
    // One core stays free for the interface and the capture tick.
    return std::clamp(platform::usableCoreCount() - 1, 1, 8);
}

FrameWriter::FrameWriter(Job job, int threads) : job_(std::move(job)), done_(job_.count, 0) {
    if (threads <= 0) {
        threads = defaultThreadCount();
    }
    const auto wanted = std::min<std::size_t>(static_cast<std::size_t>(threads), job_.count);
    for (std::size_t i = 0; i < wanted; ++i) {
        workers_.emplace_back([this] { workerLoop(); });
    }
}

FrameWriter::~FrameWriter() {
    stopping_ = true;
    {
        std::lock_guard lock(mutex_);
        allReported_.notify_all();
    }
    for (auto& worker : workers_) {
        worker.join();
    }
}

void FrameWriter::waitUntilDone() const {
    std::unique_lock lock(mutex_);
    allReported_.wait(lock, [this] { return reported_ >= job_.count || stopping_; });
}

void FrameWriter::workerLoop() {
    while (!stopping_) {
        const std::size_t index = next_.fetch_add(1);
        if (index >= job_.count) {
            return;
        }
        const platform::Image image = job_.readFrame(index);
        const std::string path = framestore::frameFilePath(job_.folder, index);
        const bool written = job_.writeFrame(image, path);
        finished(index, written);
    }
}

void FrameWriter::finished(std::size_t index, bool written) {
    std::lock_guard lock(mutex_);
    done_[index] = written ? 1 : 2;
    // Whoever completes the frame next in line reports it and every finished one after it, so
    // reports leave in frame order however the pool's threads overtake each other.
    while (reported_ < job_.count && done_[reported_] != 0) {
        job_.step(reported_, done_[reported_] == 1);
        ++reported_;
    }
    if (reported_ >= job_.count) {
        allReported_.notify_all();
    }
}

}  // namespace recording
