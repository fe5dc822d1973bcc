#pragma once

#include <functional>
#include <string>
#include <vector>

// Running the encoders as child processes: a launch path and an argument list, no shell, so every
// argument reaches the tool exactly as built.
namespace exporting {

enum class ToolOutcome {
    Exited,         // ended by itself; see exitCode
    FailedToStart,  // missing, not executable, or could not be launched
    Crashed,        // ended by a signal; exitCode holds the signal number
    TimedOut,       // outlived the runner's time limit and was killed
};

struct ToolResult {
    ToolOutcome outcome = ToolOutcome::Exited;
    int exitCode = 0;
    std::string output;     // blocking run: standard output and error together, as raw bytes
    std::string errorText;  // why it could not start, in the platform's words

    bool started() const { return outcome != ToolOutcome::FailedToStart; }
    bool succeeded() const { return outcome == ToolOutcome::Exited && exitCode == 0; }
};

// One line for the log: "exited with status 1", "killed by signal 9", ...
std::string describe(const ToolResult& result);

class ToolRunner {
  public:
    using ChunkHandler = std::function<void(const std::string& bytes)>;

    virtual ~ToolRunner() = default;

    // Starts the tool and blocks the calling thread until it has ended; no events are handled.
    virtual ToolResult run(const std::string& program,
                           const std::vector<std::string>& arguments) = 0;

    // Starts the tool and turns the calling thread's event loop until it has ended. Each chunk the
    // tool writes to standard error goes to `onStandardError` on that thread; standard output is
    // drained and dropped. The result's output stays empty.
    virtual ToolResult runMonitored(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const ChunkHandler& onStandardError) = 0;
};

}  // namespace exporting
