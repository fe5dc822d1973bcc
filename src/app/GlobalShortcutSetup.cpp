#include "app/GlobalShortcutSetup.h"

#include <QAction>
#include <QGuiApplication>
#include <QSettings>

#include "app/AppDelegate.h"
#include "platform/x11/X11GlobalShortcuts.h"

namespace {

QKeySequence keysFromSettings(QSettings& settings, const char* key, const char* fallback) {
    const QString text = settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace

std::vector<GlobalShortcutKeys> globalShortcutKeys(QSettings& settings) {
    return {
        {"IDD_TRAY_RECORD", keysFromSettings(settings, kGlobalRecordKey, "Ctrl+Alt+R")},
        {"IDD_TRAY_PAUSE", keysFromSettings(settings, kGlobalPauseKey, "Ctrl+Alt+P")},
        {"IDD_TRAY_STOP", keysFromSettings(settings, kGlobalStopKey, "Ctrl+Alt+S")},
    };
}

std::unique_ptr<QObject> startGlobalShortcuts(AppDelegate& app) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const std::vector<GlobalShortcutKeys> keys = globalShortcutKeys(app.settings());
    AppDelegate* delegate = &app;
    std::vector<platform::GlobalShortcut> shortcuts = {
        {QStringLiteral("Record"), keys[0].keys,
         // Refused, it only says why in the log: an alert would take the focus from the window
         // the user is working in.
         [delegate] { delegate->recordFromAnywhere(); }},
        {QStringLiteral("Pause"), keys[1].keys,
         [delegate] {
             if (delegate->menuitemActionRecordPause->isEnabled()) {
                 delegate->OnMenuActionRecordPause(nullptr);
             }
         }},
        {QStringLiteral("Stop"), keys[2].keys,
         [delegate] {
             if (delegate->menuitemActionRecordStop->isEnabled()) {
                 delegate->OnMenuActionRecordStop(nullptr);
             }
         }},
    };
    return std::make_unique<platform::X11GlobalShortcuts>(std::move(shortcuts));
}
