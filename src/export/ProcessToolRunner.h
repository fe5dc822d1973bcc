#pragma once

#include "export/ToolRunner.h"

namespace exporting {

// The tool runner over QProcess. Call from a thread with a Qt event loop (the main thread). The
// child's standard input is the null device, so a tool that would ask a question gets end of file
// instead of waiting forever.
class ProcessToolRunner final : public ToolRunner {
  public:
    // A limit in milliseconds after which the child is killed; -1 waits as long as it takes.
    explicit ProcessToolRunner(int timeoutMs = -1) : timeoutMs_(timeoutMs) {}

    ToolResult run(const std::string& program, const std::vector<std::string>& arguments) override;
    ToolResult runMonitored(const std::string& program, const std::vector<std::string>& arguments,
                            const ChunkHandler& onStandardError) override;

  private:
    int timeoutMs_;
};

}  // namespace exporting
