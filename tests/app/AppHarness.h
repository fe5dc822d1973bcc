#pragma once

#include <QCoreApplication>
#include <memory>
#include <optional>

#include "app/AppDelegate.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace testsupport {

// A real controller and main window over a temporary documents folder and settings file, with
// scripted dialogs and an exit that is recorded instead of taken.
class AppHarness {
public:
    AppHarness() : AppHarness(Options{}) {}

    struct Options {
        bool launch = true;
        // Starts the encoders; null lets the controller run the real ones.
        exporting::ToolRunner* toolRunner = nullptr;
    };

    explicit AppHarness(Options options) {
        AppEnvironment environment;
        environment.dialogs = &dialogs;
        environment.documentsFolder = QString::fromStdString(documents().string());
        environment.executableDir = QString::fromStdString((root / "bin").string());
        environment.pathVariable = QStringLiteral("/usr/bin:/bin");
        environment.settingsFile = QString::fromStdString((root / "settings.ini").string());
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

    std::filesystem::path documents() const { return root / "Documents"; }
    AppDelegate& app() { return *delegate; }

    // Writes a stand-in frame 0 so that the Cut and GIF tabs see a recording.
    void writeFrameZero() {
        writeFile(delegate->framePath(0).toStdString(), "png");
    }

    TempDir root;
    ScriptedDialogs dialogs;
    std::optional<int> exitStatus;
    std::unique_ptr<AppDelegate> delegate;
};

}  // namespace testsupport
