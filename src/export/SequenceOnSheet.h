#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "export/Exporter.h"
#include "export/ToolSequence.h"

namespace exporting {

// An export's tool runs under the progress sheet: the phase and bar follow the runs, Cancel
// ends the running tool. Main thread only.
class SequenceOnSheet {
  public:
    explicit SequenceOnSheet(const ExporterServices& services) : services_(services) {}
    ~SequenceOnSheet();
    SequenceOnSheet(const SequenceOnSheet&) = delete;
    SequenceOnSheet& operator=(const SequenceOnSheet&) = delete;

    // `phaseText` names each run on the sheet; `onEnd` once, after the sheet has gone, however
    // the runs ended.
    void start(std::vector<ToolStep> steps, std::unique_ptr<SequenceBar> bar,
               std::function<QString(ExportPhase)> phaseText,
               std::function<void(const SequenceResult&)> onEnd);
    bool running() const { return sequence_ && sequence_->running(); }
    // Ends the running tool at once and removes what it left; nothing is reported.
    void abandon();

  private:
    void release();

    const ExporterServices& services_;
    std::unique_ptr<ToolSequence> sequence_;
};

}  // namespace exporting
