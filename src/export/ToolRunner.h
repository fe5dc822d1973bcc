#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Running the encoders as child processes: a launch path and an argument list, no shell, so every
// argument reaches the tool exactly as built.
namespace exporting {

enum class ToolOutcome {
    Exited,         // ended by itself; see exitCode
    FailedToStart,  // could not be launched; see startFailure
    Crashed,        // ended by a signal; exitCode holds the signal number
    TimedOut,       // outlived the runner's time limit and was killed
    Cancelled,      // ended on request (cancel or the app quitting)
};

// Why a tool could not be launched, as the user is told.
enum class StartFailure {
    None,
    NotFound,
    NotExecutable,
    ArgumentListTooLong,
    Other,
};

struct ToolResult {
    ToolOutcome outcome = ToolOutcome::Exited;
    int exitCode = 0;
    // The last lines the tool wrote, standard output and error together, as raw bytes.
    std::string output;
    std::string errorText;  // why it could not start, in the platform's words
    StartFailure startFailure = StartFailure::None;

    bool started() const { return outcome != ToolOutcome::FailedToStart; }
    bool succeeded() const { return outcome == ToolOutcome::Exited && exitCode == 0; }
};

// One line for the log: "exited with status 1", "killed by signal 9", ...
std::string describe(const ToolResult& result);

// The launch error (an errno value) as the user is told it.
StartFailure classifyStartFailure(int errorNumber);
// The interface text key that words a start failure; it takes the tool's name as %1 and, for
// Other, the platform's words as %2.
const char* startFailureTextKey(StartFailure failure);

struct ToolRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;  // empty: the app's own
    // Each chunk the tool writes to standard error, on the main thread, as it arrives.
    std::function<void(const std::string& bytes)> onStandardError;
};

// A tool started without waiting. Destroying a run that is still going ends the child at once
// and reports nothing.
class ToolRun {
  public:
    virtual ~ToolRun() = default;
    // Asks the tool to end (SIGTERM) and kills it when it has not ended after a short grace.
    // The end is reported as Cancelled. Removing a partial output file is the caller's part.
    virtual void cancel() = 0;
    virtual bool finished() const = 0;
};

class ToolRunner {
  public:
    using ChunkHandler = std::function<void(const std::string& bytes)>;
    using FinishHandler = std::function<void(const ToolResult& result)>;

    virtual ~ToolRunner() = default;

    // Starts the tool and returns at once. `onFinished` runs exactly once on the main thread,
    // from the event loop, never inside start(): also for a tool that could not be launched.
    virtual std::unique_ptr<ToolRun> start(ToolRequest request, FinishHandler onFinished) = 0;

    // Ends every run still going (SIGTERM, then SIGKILL after the grace) and waits for them,
    // without reporting their ends: the app is going away.
    virtual void endAll() = 0;

    // Starts the tool and blocks the calling thread until it has ended; no events are handled.
    virtual ToolResult run(const std::string& program,
                           const std::vector<std::string>& arguments) = 0;

    // Starts the tool and turns the calling thread's event loop until it has ended. Each chunk the
    // tool writes to standard error goes to `onStandardError` on that thread; standard output is
    // drained and dropped.
    ToolResult runMonitored(const std::string& program, const std::vector<std::string>& arguments,
                            const ChunkHandler& onStandardError);
};

}  // namespace exporting
