#pragma once

#include <QObject>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "export/ScaledFrames.h"
#include "export/WorkerRun.h"
#include "gifencoder/FrameSource.h"

namespace exporting {

// Runs writeScaledFrames() on a worker thread and reports back on the thread that owns this
// object (the main thread) as queued calls in order: progressed() as frames are written, then
// finished() once. Thread contract: create, start, cancel and destroy on the owning thread.
class ScaledFramesJob : public QObject {
    Q_OBJECT
  public:
    explicit ScaledFramesJob(QObject* parent = nullptr);
    // Cancels a run still going and waits for its worker; no signal follows.
    ~ScaledFramesJob() override;

    // False (and nothing starts) while a run is going. `source` is kept until the run ends.
    bool start(std::shared_ptr<const gifencoder::FrameSource> source, int width, int height,
               std::vector<std::string> paths);
    void cancel();
    // Cancels and waits for the worker; the finished() already queued may still follow.
    void cancelAndWait();
    bool isRunning() const { return run_.isRunning(); }

  Q_SIGNALS:
    void progressed(std::size_t done, std::size_t total);
    void finished(const exporting::ScaledFramesResult& result);

  private:
    WorkerRun run_;
};

}  // namespace exporting
