#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/ExportProgress.h"
#include "export/ToolRunner.h"

// An export's tool runs one after the other without blocking, each one's output file checked,
// with one progress bar over them all and a cancel that leaves no partial file behind.
namespace exporting {

struct ToolStep {
    ExportPhase phase = ExportPhase::EncodeGif;
    ToolRequest request;     // its standard-error handler is the sequence's
    std::string outputPath;  // removed before the run, and again when the run does not succeed
    // Written before the run when not empty (img2webp's argument list).
    std::string argumentFile;
    std::string argumentFileText;
};

enum class SequenceEnd { Succeeded, Failed, Cancelled };

struct SequenceResult {
    SequenceEnd end = SequenceEnd::Succeeded;
    std::size_t step = 0;  // the step that failed or was cancelled
    ToolResult result;     // that step's; for a file that could not be written, a start failure
    bool outputMissing = false;  // the tool succeeded but left no file
};

// What the progress window's bar shows over the steps; each export has its own.
class SequenceBar {
  public:
    virtual ~SequenceBar() = default;
    virtual BarState runStarted(ExportPhase phase) const = 0;
    // Nothing when the chunk does not move the bar.
    virtual std::optional<BarState> standardError(ExportPhase phase, std::string_view chunk) = 0;
    virtual BarState runEnded(ExportPhase phase) const = 0;
};

class ToolSequence {
  public:
    using BarHandler = std::function<void(ExportPhase phase, const BarState& bar)>;
    using EndHandler = std::function<void(const SequenceResult& result)>;

    ToolSequence(ToolRunner& runner, std::vector<ToolStep> steps, std::unique_ptr<SequenceBar> bar);
    ~ToolSequence();
    ToolSequence(const ToolSequence&) = delete;
    ToolSequence& operator=(const ToolSequence&) = delete;

    // Runs the steps; `onBar` on every move of the bar, `onEnd` once, from the event loop. The
    // handlers may destroy the sequence.
    void start(BarHandler onBar, EndHandler onEnd);
    // Ends the running tool; the end is reported as Cancelled once it has gone and its partial
    // output is removed.
    void cancel();
    bool running() const { return running_; }

  private:
    void startStep();
    void stepEnded(const ToolResult& result);
    void finish(const SequenceResult& result);

    ToolRunner& runner_;
    std::vector<ToolStep> steps_;
    std::unique_ptr<SequenceBar> bar_;
    BarHandler onBar_;
    EndHandler onEnd_;
    std::unique_ptr<ToolRun> run_;
    std::size_t current_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace exporting
