#include "export/ScaledFramesJob.h"

#include <QMetaObject>

namespace exporting {

ScaledFramesJob::ScaledFramesJob(QObject* parent) : QObject(parent) {}

ScaledFramesJob::~ScaledFramesJob() {
    cancelled_ = true;
    joinWorker();
}

void ScaledFramesJob::joinWorker() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool ScaledFramesJob::start(std::shared_ptr<const gifencoder::FrameSource> source, int width,
                            int height, std::vector<std::string> paths) {
    if (running_ || !source) {
        return false;
    }
    joinWorker();  // the last run's thread, already past its final report
    cancelled_ = false;
    running_ = true;
    worker_ =
        std::thread([this, source = std::move(source), width, height, paths = std::move(paths)] {
            // Queued calls with this object as context: Qt drops them if it is gone first.
            ScaledFramesResult result = writeScaledFrames(
                *source, width, height, paths,
                [this](std::size_t done, std::size_t total) {
                    QMetaObject::invokeMethod(
                        this, [this, done, total] { Q_EMIT progressed(done, total); },
                        Qt::QueuedConnection);
                },
                &cancelled_);
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    running_ = false;
                    Q_EMIT finished(result);
                },
                Qt::QueuedConnection);
        });
    return true;
}

void ScaledFramesJob::cancel() {
    cancelled_ = true;
}

void ScaledFramesJob::cancelAndWait() {
    cancelled_ = true;
    joinWorker();
    running_ = false;
}

}  // namespace exporting
