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

std::unique_ptr<QObject> startGlobalShortcuts(AppDelegate& app) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    QSettings& settings = app.settings();
    AppDelegate* delegate = &app;
    std::vector<platform::GlobalShortcut> shortcuts = {
        {QStringLiteral("Record"), keysFromSettings(settings, kGlobalRecordKey, "Ctrl+Alt+R"),
         // Refused, it only says why in the log: an alert would take the focus from the window
         // the user is working in.
         [delegate] { delegate->recordFromAnywhere(); }},
        {QStringLiteral("Pause"), keysFromSettings(settings, kGlobalPauseKey, "Ctrl+Alt+P"),
         [delegate] {
             if (delegate->menuitemActionRecordPause->isEnabled()) {
                 delegate->OnMenuActionRecordPause(nullptr);
             }
         }},
        {QStringLiteral("Stop"), keysFromSettings(settings, kGlobalStopKey, "Ctrl+Alt+S"),
         [delegate] {
             if (delegate->menuitemActionRecordStop->isEnabled()) {
                 delegate->OnMenuActionRecordStop(nullptr);
             }
         }},
    };
    return std::make_unique<platform::X11GlobalShortcuts>(std::move(shortcuts));
}
