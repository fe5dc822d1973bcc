#include "export/ProcessToolRunner.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace exporting {
namespace {

QStringList toQt(const std::vector<std::string>& arguments) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments) {
        list.push_back(QString::fromStdString(argument));
    }
    return list;
}

void prepare(QProcess& process, const std::string& program,
             const std::vector<std::string>& arguments) {
    process.setProgram(QString::fromStdString(program));
    process.setArguments(toQt(arguments));
    process.setStandardInputFile(QProcess::nullDevice());
}

ToolResult startFailure(const QProcess& process) {
    return {ToolOutcome::FailedToStart, 0, {}, process.errorString().toStdString()};
}

ToolResult ended(const QProcess& process, bool timedOut) {
    ToolResult result;
    result.exitCode = process.exitCode();
    if (timedOut) {
        result.outcome = ToolOutcome::TimedOut;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = ToolOutcome::Crashed;
    }
    return result;
}

}  // namespace

ToolResult ProcessToolRunner::run(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    QProcess process;
    prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        return startFailure(process);
    }
    bool timedOut = false;
    if (!process.waitForFinished(timeoutMs_)) {
        timedOut = true;
        process.kill();
        process.waitForFinished(-1);
    }
    ToolResult result = ended(process, timedOut);
    result.output = process.readAll().toStdString();
    return result;
}

ToolResult ProcessToolRunner::runMonitored(const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           const ChunkHandler& onStandardError) {
    QProcess process;
    prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);

    QEventLoop loop;
    bool finished = false;
    bool timedOut = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop,
                     [&process] { process.readAllStandardOutput(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop, [&] {
        QByteArray bytes = process.readAllStandardError();
        if (!bytes.isEmpty() && onStandardError) {
            onStandardError(bytes.toStdString());
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        process.kill();
    });

    process.start();
    if (!process.waitForStarted(-1)) {
        return startFailure(process);
    }
    if (timeoutMs_ >= 0) {
        limit.start(timeoutMs_);
    }
    // Signals arrive only while this thread handles events, so a child that has already ended
    // still reports here, and `finished` cannot turn true between the test and exec().
    if (!finished) {
        loop.exec();
    }
    limit.stop();
    return ended(process, timedOut);
}

}  // namespace exporting
