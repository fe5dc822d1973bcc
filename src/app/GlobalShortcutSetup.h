#pragma once

#include <QKeySequence>
#include <QObject>
#include <memory>
#include <vector>

class AppDelegate;
class QSettings;

// The settings keys of the global Record, Pause and Stop shortcuts and their defaults, chosen to
// rarely clash with other programs. An empty value turns one off.
inline constexpr const char* kGlobalRecordKey = "Shortcuts/GlobalRecord";
inline constexpr const char* kGlobalPauseKey = "Shortcuts/GlobalPause";
inline constexpr const char* kGlobalStopKey = "Shortcuts/GlobalStop";

// Record, Pause and Stop from anywhere on an X11 desktop, as set in the settings; none on other
// platforms. Record is a Record from anywhere (the Record tab is taken first); Pause and Stop do
// what their menu items do when those are offered.
std::unique_ptr<QObject> startGlobalShortcuts(AppDelegate& app);

// The keys of the global Record, Pause and Stop as set, in that order, each with the text key of
// its command; an empty sequence is one turned off.
struct GlobalShortcutKeys {
    const char* textKey;
    QKeySequence keys;
};
std::vector<GlobalShortcutKeys> globalShortcutKeys(QSettings& settings);
