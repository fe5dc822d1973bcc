#include "export/ScaledFramesJob.h"

namespace exporting {

ScaledFramesJob::ScaledFramesJob(QObject* parent) : QObject(parent) {}

ScaledFramesJob::~ScaledFramesJob() = default;

bool ScaledFramesJob::start(std::shared_ptr<const gifencoder::FrameSource> source, int width,
                            int height, std::vector<std::string> paths) {
    if (!source) {
        return false;
    }
    return run_.start(
        this,
        [source = std::move(source), width, height, paths = std::move(paths)](
            const WorkerRun::Progress& progress, const std::atomic<bool>* cancelled) {
            return writeScaledFrames(*source, width, height, paths, progress, cancelled);
        },
        [this](std::size_t done, std::size_t total) { Q_EMIT progressed(done, total); },
        [this](const ScaledFramesResult& result) { Q_EMIT finished(result); });
}

void ScaledFramesJob::cancel() {
    run_.cancel();
}

void ScaledFramesJob::cancelAndWait() {
    run_.cancelAndWait();
}

}  // namespace exporting
