#include "support/ScriptedToolRunner.h"

namespace exporting {

ScriptedRun ScriptedToolRunner::next() {
    if (script_.empty()) {
        return {};
    }
    ScriptedRun run = std::move(script_.front());
    script_.pop_front();
    return run;
}

ToolResult ScriptedToolRunner::run(const std::string& program,
                                   const std::vector<std::string>& arguments) {
    calls_.push_back({program, arguments, false});
    ScriptedRun scripted = next();
    if (scripted.effect && scripted.result.started()) {
        scripted.effect(calls_.back());
    }
    return scripted.result;
}

ToolResult ScriptedToolRunner::runMonitored(const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            const ChunkHandler& onStandardError) {
    calls_.push_back({program, arguments, true});
    ScriptedRun scripted = next();
    if (!scripted.result.started()) {
        return scripted.result;
    }
    for (const std::string& chunk : scripted.standardError) {
        if (onStandardError) {
            onStandardError(chunk);
        }
    }
    if (scripted.effect) {
        scripted.effect(calls_.back());
    }
    ToolResult result = scripted.result;
    result.output.clear();
    return result;
}

}  // namespace exporting
