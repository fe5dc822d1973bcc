#pragma once

#include <QCoreApplication>
#include <memory>
#include <optional>

#include "app/AppDelegate.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedScreenSource.h"
#include "support/TempDir.h"

namespace testsupport {

// A real controller and main window over a temporary documents folder and settings file, with
// scripted dialogs and an exit that is recorded instead of taken.
class AppHarness {
  public:
    AppHarness() : AppHarness(Options{}) {}

    struct Options {
        bool launch = true;
        // Settings file to use, e.g. one kept from an earlier harness; empty: a fresh one in root.
        std::filesystem::path settingsFile = {};
        // Starts the encoders; null lets the controller run the real ones.
        exporting::ToolRunner* toolRunner = nullptr;
        // Where the tools are looked up when they are not bundled.
        QString pathVariable = QStringLiteral("/usr/bin:/bin");
        // The documents folder's name inside root.
        std::string documentsName = "Documents";
        // The screen the app records; null: `screen`.
        platform::ScreenSource* screenSource = nullptr;
    };

    explicit AppHarness(Options options) : documentsName_(options.documentsName) {
        AppEnvironment environment;
        environment.dialogs = &dialogs;
        environment.screenSource = options.screenSource ? options.screenSource : &screen;
        environment.documentsFolder = QString::fromStdString(documents().string());
        environment.executableDir = QString::fromStdString((root / "bin").string());
        environment.pathVariable = options.pathVariable;
        settingsFile = options.settingsFile.empty() ? root / "settings.ini" : options.settingsFile;
        environment.settingsFile = QString::fromStdString(settingsFile.string());
        environment.exitProcess = [this](int status) { exitStatus = status; };
        environment.toolRunner = options.toolRunner;
        delegate = std::make_unique<AppDelegate>(std::move(environment));
        if (options.launch) {
            launch();
        }
    }

    void launch() {
        delegate->awakeFromNib();
        delegate->applicationDidFinishLaunching();
    }

    std::filesystem::path documents() const { return root / documentsName_; }
    AppDelegate& app() { return *delegate; }

    // Writes a stand-in frame 0 so that the Cut and GIF tabs see a recording.
    void writeFrameZero() { writeFile(delegate->framePath(0).toStdString(), "png"); }

    std::string documentsName_;
    TempDir root;
    std::filesystem::path settingsFile;
    ScriptedDialogs dialogs;
    platform::ScriptedScreenSource screen;
    std::optional<int> exitStatus;
    std::unique_ptr<AppDelegate> delegate;
};

}  // namespace testsupport
