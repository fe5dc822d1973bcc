#include "trim/FramePrefetcher.h"

#include "platform/qt/OwnerThread.h"
#include "recording/CompressedFrameList.h"

namespace trim {

FramePrefetcher::~FramePrefetcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.reset();
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

FramePrefetcher::Key FramePrefetcher::keyFor(const recording::CompressedFrameList& list,
                                             std::size_t index) {
    // The length tells a refilled list from the one the frame was decoded from.
    return {&list, index, list.size()};
}

platform::Image FramePrefetcher::take(const recording::CompressedFrameList& list,
                                      std::size_t index) {
    platform::assertMainThread();
    const Key key = keyFor(list, index);
    std::unique_lock lock(mutex_);
    // A frame asked for is on its way: the worker is never more than one decode behind.
    changed_.wait(lock, [&] { return pending_ != key && busy_ != key; });
    if (doneKey_ == key) {
        doneKey_.reset();
        ++takenAhead_;
        return std::move(done_);
    }
    lock.unlock();
    return list.frame(index);
}

void FramePrefetcher::prefetch(const recording::CompressedFrameList& list, std::size_t index) {
    platform::assertMainThread();
    const Key key = keyFor(list, index);
    {
        std::lock_guard lock(mutex_);
        if (doneKey_ == key || busy_ == key) {
            return;
        }
        pending_ = key;
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { workerLoop(); });
        }
    }
    changed_.notify_all();
}

void FramePrefetcher::cancel() {
    platform::assertMainThread();
    std::unique_lock lock(mutex_);
    pending_.reset();
    changed_.wait(lock, [&] { return !busy_; });
    doneKey_.reset();
    done_ = {};
}

void FramePrefetcher::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || pending_; });
        if (stopping_) {
            return;
        }
        busy_ = pending_;
        pending_.reset();
        const Key key = *busy_;
        lock.unlock();
        platform::Image image = key.list->frame(key.index);
        lock.lock();
        done_ = std::move(image);
        doneKey_ = key;
        busy_.reset();
        changed_.notify_all();
    }
}

}  // namespace trim
