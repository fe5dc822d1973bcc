#include "export/WebpExportPlan.h"
#include "framestore/FrameFiles.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "export/ExportPaths.h"
#include "platform/qt/TextNumbers.h"

namespace exporting {

std::string webpOutputPath(const std::string& outputFolder) {
    return outputFolder + "/output.webp";
}

std::int64_t webpFrameDurationMs(std::uint64_t recordFps) {
    if (recordFps == 0) {
        return 100;
    }
    auto ms = static_cast<std::int64_t>(std::llround(1000.0 / static_cast<double>(recordFps)));
    return ms < 1 ? 1 : ms;
}

std::optional<std::int32_t> webpLoopCount(std::string_view loopText) {
    constexpr std::int32_t kMaxLoopCount = 65535;
    const std::int32_t count = platform::intValue(loopText);
    if (count < 0 || count > kMaxLoopCount) {
        return std::nullopt;
    }
    return count;
}

WebpInvocation webpInvocation(const std::vector<WebpFrame>& frames, std::string_view loopText,
                              const std::string& outputFolder, const std::string& argumentFile) {
    // -v: a line per frame added, which moves the progress bar.
    std::vector<std::string> tokens{"-v", "-loop", std::to_string(platform::intValue(loopText))};
    tokens.reserve(frames.size() + 7);
    std::optional<std::uint64_t> duration;
    for (const WebpFrame& frame : frames) {
        if (duration != frame.durationMs) {
            duration = frame.durationMs;
            tokens.insert(tokens.end(), {"-d", std::to_string(frame.durationMs)});
        }
        tokens.push_back(frame.file);
    }
    tokens.insert(tokens.end(), {"-o", "output.webp"});

    WebpInvocation invocation;
    invocation.workingDirectory = outputFolder;
    if (tokens.size() > kImg2webpArgumentFileLimit || argumentFile.empty()) {
        invocation.arguments = std::move(tokens);
        return invocation;
    }
    std::size_t size = 0;
    for (const std::string& token : tokens) {
        size += token.size() + 1;
    }
    invocation.argumentFileText.reserve(size);
    for (const std::string& token : tokens) {
        invocation.argumentFileText += token;
        invocation.argumentFileText += '\n';
    }
    invocation.argumentFile = argumentFile;
    // A lone argument is read as the argument file only when it does not look like an option.
    invocation.arguments = {pathArgument(argumentFile)};
    return invocation;
}

std::string webpScaledFrameName(std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "webp-scaled%08zu.png", index);
    return name;
}

std::string webpArgumentFilePath(const std::string& exportFolder) {
    return exportFolder + "/img2webp-arguments.txt";
}

}  // namespace exporting
