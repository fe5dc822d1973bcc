#include "recording/FrameWriter.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "framestore/FrameFiles.h"
#include "platform/desktop/UsableCores.h"
#include "recording/MemoryBudget.h"

namespace recording {

namespace {

constexpr std::size_t kMaxMemoryBudget = std::size_t{512} << 20;

std::size_t decodedBytes(const platform::Image& image) {
    return image.isEmpty() ? 0
                           : static_cast<std::size_t>(image.stride()) *
                                 static_cast<std::size_t>(image.pixelHeight());
}

// Beside each decoded frame the encoder holds about two more buffers of its size (the filtered
// rows and their deflated form): decoded frames get a third of the memory.
constexpr std::size_t kWorkingBuffersPerFrame = 3;

}  // namespace

std::size_t FrameWriter::defaultMemoryBudget() {
    std::ifstream meminfo("/proc/meminfo");
    const std::string text((std::istreambuf_iterator<char>(meminfo)),
                           std::istreambuf_iterator<char>());
    const std::optional<std::uint64_t> available = availableMemoryBytes(text);
    if (!available) {
        return kMaxMemoryBudget / kWorkingBuffersPerFrame;
    }
    return std::min<std::size_t>(kMaxMemoryBudget, static_cast<std::size_t>(*available / 4)) /
           kWorkingBuffersPerFrame;
}

int FrameWriter::defaultThreadCount() {
    // One core stays free for the interface and the capture tick.
    return std::clamp(platform::usableCoreCount() - 1, 1, 8);
}

FrameWriter::FrameWriter(Job job, int threads) : job_(std::move(job)) {
    if (!job_.onlyFrames.empty()) {
        job_.count = job_.onlyFrames.size();
    }
    done_.assign(job_.count, 0);
    if (job_.memoryBudget == 0) {
        job_.memoryBudget = defaultMemoryBudget();
    }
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
    {
        std::lock_guard lock(mutex_);
        memoryFreed_.notify_all();
    }
    for (auto& worker : workers_) {
        worker.join();
    }
#if defined(__GLIBC__)
    // The decoded frames were large, short-lived blocks: hand the freed pages back now rather
    // than keep them for a next pass that may never come.
    malloc_trim(0);
#endif
}

std::size_t FrameWriter::mostFramesInFlight() const {
    std::lock_guard lock(mutex_);
    return mostFramesInFlight_;
}

bool FrameWriter::reserveFrameMemory(std::size_t& booked) {
    std::unique_lock lock(mutex_);
    // Until a frame was read its size is unknown: one at a time.
    memoryFreed_.wait(lock, [this] {
        return stopping_ || framesInFlight_ == 0 ||
               (largestFrame_ > 0 && bytesInFlight_ + largestFrame_ <= job_.memoryBudget);
    });
    if (stopping_) {
        return false;
    }
    booked = largestFrame_;
    bytesInFlight_ += booked;
    ++framesInFlight_;
    mostFramesInFlight_ = std::max(mostFramesInFlight_, framesInFlight_);
    return true;
}

void FrameWriter::settleFrameMemory(std::size_t& booked, std::size_t actual) {
    std::lock_guard lock(mutex_);
    largestFrame_ = std::max(largestFrame_, actual);
    bytesInFlight_ = bytesInFlight_ - booked + actual;
    booked = actual;
    memoryFreed_.notify_all();
}

void FrameWriter::releaseFrameMemory(std::size_t booked) {
    std::lock_guard lock(mutex_);
    bytesInFlight_ -= booked;
    --framesInFlight_;
    memoryFreed_.notify_all();
}

void FrameWriter::waitUntilDone() const {
    std::unique_lock lock(mutex_);
    allReported_.wait(lock, [this] { return reported_ >= job_.count || stopping_; });
}

void FrameWriter::workerLoop() {
    while (!stopping_) {
        std::size_t booked = 0;
        if (!reserveFrameMemory(booked)) {
            return;
        }
        const std::size_t position = next_.fetch_add(1);
        if (position >= job_.count) {
            releaseFrameMemory(booked);
            return;
        }
        const std::size_t frame = frameAt(position);
        bool written = false;
        {
            const platform::Image image = job_.readFrame(frame);
            settleFrameMemory(booked, decodedBytes(image));
            written = job_.writeFrame(image, framestore::frameFilePath(job_.folder, frame));
        }
        releaseFrameMemory(booked);
        finished(position, written);
    }
}

std::size_t FrameWriter::frameAt(std::size_t position) const {
    return job_.onlyFrames.empty() ? position : job_.onlyFrames[position];
}

void FrameWriter::finished(std::size_t position, bool written) {
    std::lock_guard lock(mutex_);
    done_[position] = written ? 1 : 2;
    // Whoever completes the frame next in line reports it and every finished one after it, so
    // reports leave in frame order however the pool's threads overtake each other.
    while (reported_ < job_.count && done_[reported_] != 0) {
        job_.step(frameAt(reported_), done_[reported_] == 1);
        ++reported_;
    }
    if (reported_ >= job_.count) {
        allReported_.notify_all();
    }
}

}  // namespace recording
