#include "export/ToolRunner.h"

namespace exporting {

std::string describe(const ToolResult& result) {
    switch (result.outcome) {
        case ToolOutcome::Exited:
            return "exited with status " + std::to_string(result.exitCode);
        case ToolOutcome::FailedToStart:
            return "could not be started: " + result.errorText;
        case ToolOutcome::Crashed:
            return "killed by signal " + std::to_string(result.exitCode);
        case ToolOutcome::TimedOut:
            return "stopped after running too long";
    }
    return {};
}

}  // namespace exporting
