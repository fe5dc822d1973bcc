#include "trim/ThumbnailLoader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "trim/ThumbnailScaling.h"

namespace trim {

namespace {

constexpr int kWorkerNice = 10;

}  // namespace

ThumbnailLoader::ThumbnailLoader(FrameReader readFrame, CellWidth cellWidth,
                                 std::function<void()> ready, int workers)
    : readFrame_(std::move(readFrame)), cellWidth_(std::move(cellWidth)), ready_(std::move(ready)) {
    for (int i = 0; i < std::max(workers, 1); ++i) {
        workers_.emplace_back([this] { workerLoop(); });
    }
}

ThumbnailLoader::~ThumbnailLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wanted_.clear();
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void ThumbnailLoader::request(const std::vector<ThumbnailKey>& wanted) {
    {
        std::lock_guard lock(mutex_);
        wanted_.clear();
        for (const ThumbnailKey& key : wanted) {
            // One already on its way is not made twice.
            if (std::find(busy_.begin(), busy_.end(), key) == busy_.end()) {
                wanted_.push_back(key);
            }
        }
    }
    changed_.notify_all();
}

std::vector<std::pair<ThumbnailKey, platform::Image>> ThumbnailLoader::takeReady() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void ThumbnailLoader::cancel() {
    std::unique_lock lock(mutex_);
    wanted_.clear();
    ++generation_;
    changed_.wait(lock, [&] { return busy_.empty(); });
    done_.clear();
}

std::uint64_t ThumbnailLoader::made() const {
    std::lock_guard lock(mutex_);
    return made_;
}

void ThumbnailLoader::workerLoop() {
    // Behind the interface: on a busy machine the paint, not the thumbnails, gets the core.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !wanted_.empty(); });
        if (stopping_) {
            return;
        }
        const ThumbnailKey key = wanted_.front();
        wanted_.pop_front();
        const std::uint64_t generation = generation_;
        busy_.push_back(key);
        lock.unlock();
        platform::Image thumbnail =
            fitThumbnail(readFrame_(key.recorded), cellWidth_(key.height), key.height);
        lock.lock();
        busy_.erase(std::find(busy_.begin(), busy_.end(), key));
        bool first = false;
        if (generation == generation_) {
            first = done_.empty();
            done_.emplace_back(key, std::move(thumbnail));
            ++made_;
        }
        changed_.notify_all();
        if (first && ready_) {
            lock.unlock();
            ready_();
            lock.lock();
        }
    }
}

}  // namespace trim
