#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/ToolRunner.h"

namespace exporting {

struct ToolCall {
    std::string program;
    std::vector<std::string> arguments;
    bool monitored = false;  // started without blocking (start() or runMonitored())
    std::string workingDirectory;
};

// What one scripted run does: chunks handed to the standard-error handler (started runs), a
// side effect such as writing the output file, and the result returned. A run that hangs never
// ends by itself: only cancel() or endAll() ends it, as a tool that never finishes would.
struct ScriptedRun {
    std::vector<std::string> standardError;
    std::function<void(const ToolCall&)> effect;
    ToolResult result;
    bool hangs = false;
};

// A tool runner for tests: records every call and plays scripted runs in order. A call with no
// run left behaves as a tool that exits with status 0 and does nothing. Started runs report from
// the event loop, like real ones.
class ScriptedToolRunner final : public ToolRunner {
  public:
    ScriptedToolRunner();
    ~ScriptedToolRunner() override;

    void push(ScriptedRun run) { script_.push_back(std::move(run)); }
    // Drops the runs not played yet.
    void clearScript() { script_.clear(); }
    const std::vector<ToolCall>& calls() const { return calls_; }
    // Started runs that have not ended yet.
    int running() const;

    std::unique_ptr<ToolRun> start(ToolRequest request, FinishHandler onFinished) override;
    void endAll() override;
    ToolResult run(const std::string& program, const std::vector<std::string>& arguments) override;

    struct Live;

  private:
    ScriptedRun next();

    std::deque<ScriptedRun> script_;
    std::vector<ToolCall> calls_;
    std::shared_ptr<Live> live_;
};

}  // namespace exporting
