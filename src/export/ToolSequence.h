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

// The bar's state for the steps: what the progress window shows.
class ExportBar {
  public:
    static ExportBar forGif(std::uint64_t frames, std::int64_t gifRate);
    static ExportBar forWebp(std::uint64_t frames);

    BarState runStarted(ExportPhase phase) const;
    // Nothing when the chunk does not move the bar.
    std::optional<BarState> standardError(ExportPhase phase, std::string_view chunk);
    BarState runEnded(ExportPhase phase) const;
    std::uint64_t frames() const { return frames_; }

  private:
    ExportBar(std::uint64_t frames, std::uint64_t expectedSeconds)
        : frames_(frames), expectedSeconds_(expectedSeconds) {}

    std::uint64_t frames_;
    std::uint64_t expectedSeconds_;
    std::optional<std::uint64_t> framesAdded_;
};

class ToolSequence {
  public:
    using BarHandler = std::function<void(ExportPhase phase, const BarState& bar)>;
    using EndHandler = std::function<void(const SequenceResult& result)>;

    ToolSequence(ToolRunner& runner, std::vector<ToolStep> steps, ExportBar bar);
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
    ExportBar bar_;
    BarHandler onBar_;
    EndHandler onEnd_;
    std::unique_ptr<ToolRun> run_;
    std::size_t current_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace exporting
