#pragma once

#include <QString>
#include <functional>

namespace platform {
class Dialogs;
class ScreenSource;
}  // namespace platform
namespace exporting {
class ToolRunner;
}  // namespace exporting

// What the controller takes from the outside world; tests hand in their own.
struct AppEnvironment {
    platform::Dialogs* dialogs = nullptr;
    // Where the capture tick lists windows and grabs the screen; none means nothing is captured.
    platform::ScreenSource* screenSource = nullptr;
    // The user's documents folder (XDG); empty means ask the system.
    QString documentsFolder;
    // Folder of the running executable, for the bundled tools.
    QString executableDir;
    // The PATH used to find tools that are not bundled.
    QString pathVariable;
    // Settings file; empty means the user's own Vantelo settings.
    QString settingsFile;
    // Starts the encoders; null means the controller's own runner over QProcess.
    exporting::ToolRunner* toolRunner = nullptr;
    // Where recordings are journaled while they are made; empty means the user's state folder.
    QString stateFolder;
    // Ends the process; the default flushes the logs and exits at once.
    std::function<void(int status)> exitProcess;
};

// The default exit: flush what was written, then leave without running destructors, as the
// worker threads may still be busy.
[[noreturn]] void exitProcessNow(int status);
