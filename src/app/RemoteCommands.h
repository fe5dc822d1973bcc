#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The commands a later start hands to the running app, each a command-line option of the same
// name: `vantelo --stop` stops the recording of the app that runs.
struct RemoteCommandOption {
    const char* name;         // the option and the command sent ("record")
    const char* description;  // the text key of its line in --help
};

const std::vector<RemoteCommandOption>& remoteCommandOptions();

// The commands named by the options set, in the order of remoteCommandOptions(); "activate"
// when none is set.
QStringList remoteCommandsFor(const QStringList& optionsSet);
