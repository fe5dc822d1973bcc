#pragma once

#include <QLineEdit>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppHarness.h"
#include "support/ScriptedToolRunner.h"
#include "support/TempDir.h"

namespace testsupport {

// A launched controller whose encoders are scripted, with a recording selected on the GIF tab.
struct ExportHarness {
    explicit ExportHarness(exporting::ToolRunner* runner = nullptr)
        : harness(AppHarness::Options{.launch = true, .toolRunner = runner ? runner : &tools}) {
        AppDelegate& a = app();
        a.sffmpegPath = "/opt/encoders/ffmpeg";
        a.simg2webpPath = "/opt/encoders/img2webp";
        a.u_Record_Current_FPS = 12;
        a.textGIFWidth->setText("320");
        a.textGIFHeigth->setText("240");
    }

    AppDelegate& app() { return harness.app(); }
    std::string outputFolder() { return app().s_Output_Folder.toStdString(); }
    std::string exportFolder() { return app().s_Export_Folder.toStdString(); }
    std::string paletteFolder() { return app().s_Pallete_Folder.toStdString(); }

    // Stand-in frame files first..last (content names the frame, so copies can be traced).
    void writeFrames(std::uint64_t first, std::uint64_t last) {
        for (std::uint64_t n = first; n <= last; ++n) {
            writeFile(app().framePath(n).toStdString(), "frame " + std::to_string(n));
        }
    }
    void select(std::uint64_t first, std::uint64_t last) {
        app().uFirstFrame = first;
        app().uLastFrame = last;
    }

    exporting::ScriptedToolRunner tools;
    AppHarness harness;
};

// A scripted run that writes the file its last argument names, as the encoders do.
inline exporting::ScriptedRun writesOutput(std::vector<std::string> standardError = {},
                                           std::function<void()> during = {}) {
    exporting::ScriptedRun run;
    run.standardError = std::move(standardError);
    run.effect = [during](const exporting::ToolCall& call) {
        if (during) {
            during();
        }
        writeFile(call.arguments.back(), "encoded");
    };
    return run;
}

inline exporting::ScriptedRun exitsWith(int status) {
    exporting::ScriptedRun run;
    run.result.exitCode = status;
    return run;
}

inline exporting::ScriptedRun cannotStart() {
    exporting::ScriptedRun run;
    run.result.outcome = exporting::ToolOutcome::FailedToStart;
    run.result.errorText = "No such file or directory";
    return run;
}

}  // namespace testsupport
