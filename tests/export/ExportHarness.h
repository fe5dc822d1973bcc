#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppHarness.h"
#include "recording/RecordingModel.h"
#include "support/ScriptedToolRunner.h"
#include "support/TempDir.h"
#include "support/Wait.h"
#include "trim/Timeline.h"

namespace testsupport {

// A launched controller whose encoders are scripted, with a recording selected on the GIF tab.
struct ExportHarness {
    explicit ExportHarness(exporting::ToolRunner* runner = nullptr)
        : harness(AppHarness::Options{.launch = true, .toolRunner = runner ? runner : &tools}) {
        AppDelegate& a = app();
        a.sffmpegPath = "/opt/encoders/ffmpeg";
        a.simg2webpPath = "/opt/encoders/img2webp";
        a.recordingModel().set_u_Record_Current_FPS(12);
        a.comboGIFFPS->setCurrentIndex(11);  // the recording's own 12 fps
        a.textGIFWidth->setText("320");
        a.textGIFHeigth->setText("240");
    }

    AppDelegate& app() { return harness.app(); }
    std::string outputFolder() { return app().s_Output_Folder.toStdString(); }
    std::string exportFolder() { return app().s_Export_Folder.toStdString(); }
    std::string paletteFolder() { return app().s_Pallete_Folder.toStdString(); }

    // Stand-in frame files first..last (content names the frame, so copies can be traced),
    // whole enough for the export's check: the PNG signature first, the end chunk last. The
    // recording then holds at least frames 0..last.
    void writeFrames(std::uint64_t first, std::uint64_t last) {
        for (std::uint64_t n = first; n <= last; ++n) {
            writeFile(app().framePath(n).toStdString(), frameBytes(n));
        }
        recorded(last + 1);
    }
    void recorded(std::uint64_t frames) {
        app().recordingModel().set_u_Record_Current_Frame(
            std::max(app().recordingModel().u_Record_Current_Frame(), frames));
    }
    static std::string frameBytes(std::uint64_t n) {
        return std::string("\x89PNG\r\n\x1a\n", 8) + "frame " + std::to_string(n) +
               std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    }
    // Starts the export and waits for its end.
    void exportGif() {
        app().OnGIFExport(nullptr);
        waitForTheEnd();
    }
    void exportWebp() {
        app().Generate_WebP(nullptr);
        waitForTheEnd();
    }
    bool waitForTheEnd() {
        return waitUntil([this] { return !app().b_Export_In_Progress(); });
    }
    // The Cut tab's selection: frames first .. end - 1.
    void select(std::uint64_t first, std::uint64_t end) {
        app().timeline().setSelection({first, end});
    }

    exporting::ScriptedToolRunner tools;
    AppHarness harness;
};

// Turns the event loop until the export that was started has ended.
inline bool waitForExportEnd(AppDelegate& app) {
    return waitUntil([&app] { return !app.b_Export_In_Progress(); });
}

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

// A scripted img2webp: it runs in the frame folder and writes output.webp there; `seen` gets its
// argument file's text when it has one.
inline exporting::ScriptedRun writesWebp(std::string* seen = nullptr) {
    exporting::ScriptedRun run;
    run.effect = [seen](const exporting::ToolCall& call) {
        if (seen && call.arguments.size() == 1) {
            *seen = readFile(call.arguments[0]);
        }
        writeFile(call.workingDirectory + "/output.webp", "encoded");
    };
    return run;
}

inline exporting::ScriptedRun exitsWith(int status) {
    exporting::ScriptedRun run;
    run.result.exitCode = status;
    return run;
}

inline exporting::ScriptedRun cannotStart(
    exporting::StartFailure why = exporting::StartFailure::NotFound) {
    exporting::ScriptedRun run;
    run.result.outcome = exporting::ToolOutcome::FailedToStart;
    run.result.startFailure = why;
    run.result.errorText = "No such file or directory";
    return run;
}

}  // namespace testsupport
