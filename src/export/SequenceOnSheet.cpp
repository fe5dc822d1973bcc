#include "export/SequenceOnSheet.h"

#include <QTimer>

#include "platform/qt/ProgressSheet.h"

namespace exporting {

SequenceOnSheet::~SequenceOnSheet() = default;

void SequenceOnSheet::start(std::vector<ToolStep> steps, std::unique_ptr<SequenceBar> bar,
                            std::function<QString(ExportPhase)> phaseText,
                            std::function<void(const SequenceResult&)> onEnd) {
    platform::ProgressSheet& progress = *services_.progress;
    sequence_ =
        std::make_unique<ToolSequence>(services_.toolRunner(), std::move(steps), std::move(bar));
    progress.begin(100.0);
    progress.setPhase(qtTrId("IDD_PROGRESS_WORKING"));
    progress.setCancellable(
        [this] {
            if (sequence_) {
                sequence_->cancel();
            }
        },
        [this] {
            if (services_.quit) {
                services_.quit();
            }
        });
    auto onBar = [&progress, phaseText = std::move(phaseText)](ExportPhase phase,
                                                               const BarState& state) {
        progress.setPhase(phaseText(phase));
        progress.setIndeterminate(state.indeterminate);
        progress.setValue(state.percent);
    };
    sequence_->start(onBar, [this, onEnd = std::move(onEnd)](const SequenceResult& result) {
        // The sheet goes first, so the alert or save panel that follows is not under it.
        services_.progress->end();
        release();
        onEnd(result);
    });
}

void SequenceOnSheet::abandon() {
    // Destroying the sequence ends its tool at once and removes what it left.
    sequence_.reset();
}

void SequenceOnSheet::release() {
    // Released from the event loop: this runs inside the sequence's own report.
    if (sequence_) {
        std::shared_ptr<ToolSequence> done(sequence_.release());
        QTimer::singleShot(0, [done] {});
    }
}

}  // namespace exporting
