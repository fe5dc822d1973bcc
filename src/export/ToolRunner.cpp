#include "export/ToolRunner.h"

#include <QEventLoop>
#include <cerrno>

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
        case ToolOutcome::Cancelled:
            return "cancelled";
    }
    return {};
}

StartFailure classifyStartFailure(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
            return StartFailure::NotFound;
        case EACCES:
        case EPERM:
        case ENOEXEC:
        case EISDIR:
        case ETXTBSY:
            return StartFailure::NotExecutable;
        case E2BIG:
            return StartFailure::ArgumentListTooLong;
        default:
            return StartFailure::Other;
    }
}

const char* startFailureTextKey(StartFailure failure) {
    switch (failure) {
        case StartFailure::NotFound:
            return "IDD_TOOL_NOT_FOUND";
        case StartFailure::NotExecutable:
            return "IDD_TOOL_NOT_EXECUTABLE";
        case StartFailure::ArgumentListTooLong:
            return "IDD_TOOL_ARGUMENTS_TOO_LONG";
        case StartFailure::None:
        case StartFailure::Other:
            break;
    }
    return "IDD_TOOL_NOT_STARTED";
}

ToolResult ToolRunner::runMonitored(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const ChunkHandler& onStandardError) {
    QEventLoop loop;
    bool done = false;
    ToolResult result;
    std::unique_ptr<ToolRun> run =
        start({program, arguments, {}, onStandardError}, [&](const ToolResult& ended) {
            result = ended;
            done = true;
            loop.quit();
        });
    // The end is reported from the event loop only, so it cannot slip in before exec().
    if (!done) {
        loop.exec();
    }
    return result;
}

}  // namespace exporting
