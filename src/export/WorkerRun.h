#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <utility>

namespace exporting {

// One piece of work at a time on a thread of its own, reporting to an object on the owning thread
// as queued calls in order: progress as it goes, then the result once. Qt drops those calls when
// that object is gone first.
//
// Thread contract: start, cancel and destroy on the owning thread.
class WorkerRun {
  public:
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    WorkerRun() = default;
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;
    // Cancels a run still going and waits for its thread.
    ~WorkerRun() { cancelAndWait(); }

    bool isRunning() const { return running_; }
    void cancel() { cancelled_ = true; }
    // Cancels and waits for the thread; a result it already queued may still arrive.
    void cancelAndWait() {
        cancelled_ = true;
        join();
        running_ = false;
    }

    // False (and nothing starts) while a run is going. `work(progress, cancelled)` runs on the
    // thread and returns the result; `onProgress(done, total)` and `onFinished(result)` run on
    // the thread of `context`.
    template <typename Work, typename OnProgress, typename OnFinished>
    bool start(QObject* context, Work work, OnProgress onProgress, OnFinished onFinished) {
        if (running_) {
            return false;
        }
        join();  // the last run's thread, already past its final report
        cancelled_ = false;
        running_ = true;
        worker_ = std::thread([this, context, work = std::move(work),
                               onProgress = std::move(onProgress),
                               onFinished = std::move(onFinished)]() mutable {
            const Progress progress = [context, onProgress](std::size_t done, std::size_t total) {
                QMetaObject::invokeMethod(
                    context, [onProgress, done, total] { onProgress(done, total); },
                    Qt::QueuedConnection);
            };
            auto result = work(progress, &cancelled_);
            QMetaObject::invokeMethod(
                context,
                [this, onFinished, result = std::move(result)] {
                    running_ = false;
                    onFinished(result);
                },
                Qt::QueuedConnection);
        });
        return true;
    }

  private:
    void join() {
        if (worker_.joinable()) {
            worker_.join();
        }
    }

    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    bool running_ = false;
};

}  // namespace exporting
