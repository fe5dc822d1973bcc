#pragma once

#include <memory>

#include "export/ToolRunner.h"

namespace exporting {

struct LiveRuns;

// The tool runner over QProcess. Call from the main thread, which has the Qt event loop. The
// child's standard input is the null device, so a tool that would ask a question gets end of file
// instead of waiting forever. Every child is killed by the kernel when the app dies, however it
// dies, so no encoder keeps writing after the app has gone.
class ProcessToolRunner final : public ToolRunner {
  public:
    // How long a cancelled tool may take to end after SIGTERM before it gets SIGKILL.
    static constexpr int kCancelGraceMs = 1000;

    // A limit in milliseconds after which the child is killed; -1 waits as long as it takes.
    explicit ProcessToolRunner(int timeoutMs = -1);
    // Ends the runs still going, as endAll() does.
    ~ProcessToolRunner() override;

    std::unique_ptr<ToolRun> start(ToolRequest request, FinishHandler onFinished) override;
    void endAll() override;
    ToolResult run(const std::string& program, const std::vector<std::string>& arguments) override;

  private:
    int timeoutMs_;
    std::shared_ptr<LiveRuns> live_;
};

}  // namespace exporting
