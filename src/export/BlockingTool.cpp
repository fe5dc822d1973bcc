#include "export/BlockingTool.h"

#include <QProcess>
#include <QStringList>

namespace exporting {

bool runToolAndWait(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingDirectory, const std::atomic<bool>* cancelled) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!workingDirectory.empty()) {
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    }
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted()) {
        return false;
    }
    constexpr int kCancelCheckMs = 50;
    while (!process.waitForFinished(kCancelCheckMs)) {
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        if (cancelled != nullptr && cancelled->load()) {
            process.kill();
            process.waitForFinished();
            return false;
        }
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace exporting
