#include "app/RemoteCommands.h"

#include <QCoreApplication>

const std::vector<RemoteCommandOption>& remoteCommandOptions() {
    static const std::vector<RemoteCommandOption> options = {
        {"record", QT_TRID_NOOP("IDD_CLI_RECORD")},
        {"pause", QT_TRID_NOOP("IDD_CLI_PAUSE")},
        {"stop", QT_TRID_NOOP("IDD_CLI_STOP")},
    };
    return options;
}

QStringList remoteCommandsFor(const QStringList& optionsSet) {
    QStringList commands;
    for (const RemoteCommandOption& option : remoteCommandOptions()) {
        const QString name = QLatin1String(option.name);
        if (optionsSet.contains(name)) {
            commands.append(name);
        }
    }
    if (commands.isEmpty()) {
        commands.append(QStringLiteral("activate"));
    }
    return commands;
}
