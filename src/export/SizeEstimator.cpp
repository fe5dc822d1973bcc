#include "export/SizeEstimator.h"

#include <utility>

#include "platform/qt/OwnerThread.h"

namespace exporting {

SizeEstimator::SizeEstimator(InputMaker makeInput, QObject* parent,
                             std::chrono::milliseconds settle, SamplePlan plan)
    : QObject(parent), makeInput_(std::move(makeInput)), plan_(plan) {
    settle_.setSingleShot(true);
    settle_.setInterval(settle);
    connect(&settle_, &QTimer::timeout, this, &SizeEstimator::startRun);
}

SizeEstimator::~SizeEstimator() {
    run_.cancelAndWait();
}

void SizeEstimator::request() {
    platform::assertOwnerThread(this);
    owed_ = true;
    Q_EMIT estimating();
    // The run under way is for settings no longer shown.
    run_.cancel();
    settle_.start();
}

void SizeEstimator::stop() {
    platform::assertOwnerThread(this);
    settle_.stop();
    restart_ = false;
    ++runNumber_;
    run_.cancelAndWait();
    if (std::exchange(owed_, false)) {
        Q_EMIT unavailable();  // not "Estimating…" for a run that will not end
    }
}

void SizeEstimator::startRun() {
    if (run_.isRunning()) {
        restart_ = true;  // once the cancelled run has stopped
        return;
    }
    std::optional<EstimateInput> input = makeInput_();
    if (!input) {
        owed_ = false;
        Q_EMIT unavailable();
        return;
    }
    const std::uint64_t run = ++runNumber_;
    run_.start(
        this,
        [input = std::move(*input), plan = plan_](const WorkerRun::Progress& /*progress*/,
                                                  const std::atomic<bool>* cancelled) {
            return estimateSize(input.frames, input.encode, cancelled, plan);
        },
        [](std::size_t, std::size_t) {},
        [this, run](const SizeEstimate& result) { runEnded(run, result); });
}

void SizeEstimator::runEnded(std::uint64_t run, const SizeEstimate& result) {
    if (run != runNumber_) {
        return;  // stopped
    }
    if (restart_ || settle_.isActive()) {
        // Settings changed while it ran: this result is for settings no longer shown.
        if (std::exchange(restart_, false)) {
            startRun();
        }
        return;
    }
    if (result.estimated()) {
        owed_ = false;
        Q_EMIT estimated(result.bytes);
    } else if (result.status == SizeEstimate::Status::Failed) {
        owed_ = false;
        Q_EMIT unavailable();
    }
}

}  // namespace exporting
