#pragma once

#include <QObject>

#include <cstddef>
#include <memory>

#include "export/WorkerRun.h"
#include "gifencoder/FrameSource.h"
#include "gifencoder/GifEncoder.h"

namespace exporting {

// Runs the built-in GIF encoder on a worker thread and reports back on the thread that owns this
// object (the main thread), as queued calls in order: progressed() for each frame written, then
// finished() once. The interface stays responsive throughout.
//
// Thread contract: create, start, cancel and destroy on the owning thread.
class BuiltInGifExport : public QObject {
    Q_OBJECT
  public:
    explicit BuiltInGifExport(QObject* parent = nullptr);
    // Cancels a run still going and waits for its worker; no signal follows.
    ~BuiltInGifExport() override;

    // False (and nothing starts) while a run is going. `source` is kept until the run ends.
    bool start(std::shared_ptr<const gifencoder::FrameSource> source,
               gifencoder::GifEncodeOptions options);
    // Asks the run to stop between frames; finished() then reports Cancelled and the target file
    // is as it was.
    void cancel();
    bool isRunning() const { return run_.isRunning(); }

  Q_SIGNALS:
    void progressed(std::size_t done, std::size_t total);
    void finished(const gifencoder::GifEncodeResult& result);

  private:
    WorkerRun run_;
};

}  // namespace exporting
