#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "export/SizeEstimate.h"
#include "export/SizeEstimateInputs.h"
#include "export/WorkerRun.h"

namespace exporting {

// Keeps one format's size estimate up to date: a request (a setting changed) waits a moment for
// the next one, then the sample is encoded on a worker thread; a request while it runs cancels
// it and starts again once it has stopped, so only an estimate for the settings shown arrives.
//
// Thread contract: main thread only; the encode runs on the worker.
class SizeEstimator : public QObject {
    Q_OBJECT

  public:
    using InputMaker = std::function<std::optional<EstimateInput>()>;

    // `makeInput` is asked on the main thread when a run starts; nothing means no file could
    // be made from what the Save tab holds.
    explicit SizeEstimator(InputMaker makeInput, QObject* parent = nullptr,
                           std::chrono::milliseconds settle = std::chrono::milliseconds(400),
                           SamplePlan plan = {});
    ~SizeEstimator() override;

    // The settings changed: a new estimate follows.
    void request();
    // Leaves the frames alone from now on: the run under way ends before this returns; an
    // estimate it owed becomes unavailable(), and nothing more is said until the next request.
    void stop();
    bool running() const { return run_.isRunning(); }

  Q_SIGNALS:
    // A new estimate is under way; the last one no longer holds.
    void estimating();
    void estimated(std::uint64_t bytes);
    // No file could be made, or its sample could not be encoded: nothing to show.
    void unavailable();

  private:
    void startRun();
    void runEnded(std::uint64_t run, const SizeEstimate& result);

    InputMaker makeInput_;
    SamplePlan plan_;
    QTimer settle_;
    bool restart_ = false;
    // A request is still to be answered with an estimate or with unavailable().
    bool owed_ = false;
    // Counts the runs started: a result of one that was stopped is dropped.
    std::uint64_t runNumber_ = 0;
    WorkerRun run_;
};

}  // namespace exporting
