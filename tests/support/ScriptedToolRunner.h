#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "export/ToolRunner.h"

namespace exporting {

struct ToolCall {
    std::string program;
    std::vector<std::string> arguments;
    bool monitored = false;
};

// What one scripted run does: chunks handed to the standard-error handler (monitored runs), a
// side effect such as writing the output file, and the result returned.
struct ScriptedRun {
    std::vector<std::string> standardError;
    std::function<void(const ToolCall&)> effect;
    ToolResult result;
};

// A tool runner for tests: records every call and plays scripted runs in order. A call with no
// run left behaves as a tool that exits with status 0 and does nothing.
class ScriptedToolRunner final : public ToolRunner {
  public:
    void push(ScriptedRun run) { script_.push_back(std::move(run)); }
    const std::vector<ToolCall>& calls() const { return calls_; }

    ToolResult run(const std::string& program, const std::vector<std::string>& arguments) override;
    ToolResult runMonitored(const std::string& program, const std::vector<std::string>& arguments,
                            const ChunkHandler& onStandardError) override;

  private:
    ScriptedRun next();

    std::deque<ScriptedRun> script_;
    std::vector<ToolCall> calls_;
};

}  // namespace exporting
