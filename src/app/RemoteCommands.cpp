#include "app/RemoteCommands.h"

const std::vector<RemoteCommandOption>& remoteCommandOptions() {
    static const std::vector<RemoteCommandOption> options = {
        {"record", "Start or resume recording in the running Vantelo."},
        {"pause", "Pause the running Vantelo's recording."},
        {"stop", "Stop the running Vantelo's recording; its window comes back."},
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
