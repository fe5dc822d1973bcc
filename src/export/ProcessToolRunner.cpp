#include "export/ProcessToolRunner.h"

#include <sys/prctl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>

#include "export/OutputTail.h"

namespace exporting {

class ProcessToolRun;

struct LiveRuns {
    std::set<ProcessToolRun*> runs;
};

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
             const std::vector<std::string>& arguments, const std::string& workingDirectory) {
    process.setProgram(QString::fromStdString(program));
    process.setArguments(toQt(arguments));
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingDirectory.empty()) {
        process.setWorkingDirectory(QString::fromStdString(workingDirectory));
    }
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([parent] {
        // A group of its own, so ending the tool also ends what a wrapper script started.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The app may have died before the line above took effect.
        if (::getppid() != parent) {
            ::_exit(127);
        }
    });
}

// QProcess words a failed exec as "<call>: <strerror text>"; the errno behind it is not exposed.
int launchErrorNumber(const QString& errorString) {
    for (int candidate : {ENOENT, ENOTDIR, ELOOP, ENAMETOOLONG, EACCES, EPERM, ENOEXEC, EISDIR,
                          ETXTBSY, E2BIG, ENOMEM}) {
        if (errorString.endsWith(QString::fromLocal8Bit(std::strerror(candidate)))) {
            return candidate;
        }
    }
    return 0;
}

ToolResult startFailure(const QProcess& process) {
    ToolResult result;
    result.outcome = ToolOutcome::FailedToStart;
    result.errorText = process.errorString().toStdString();
    result.startFailure = classifyStartFailure(launchErrorNumber(process.errorString()));
    return result;
}

ToolResult ended(const QProcess& process, ToolOutcome requested) {
    ToolResult result;
    result.exitCode = process.exitCode();
    if (requested != ToolOutcome::Exited) {
        result.outcome = requested;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = ToolOutcome::Crashed;
    }
    return result;
}

// The tool's whole group. Only while QProcess has not collected the child: until then its pid,
// and so the group, cannot be reused.
void signalTool(QProcess& process, int signalNumber) {
    const qint64 pid = process.processId();
    if (process.state() == QProcess::NotRunning || pid <= 0) {
        return;
    }
    if (::kill(static_cast<pid_t>(-pid), signalNumber) != 0) {
        ::kill(static_cast<pid_t>(pid), signalNumber);
    }
}

void killAndCollect(QProcess& process) {
    signalTool(process, SIGKILL);
    process.waitForFinished(-1);
}

// SIGTERM, then SIGKILL for whatever has not ended within the grace.
void endProcesses(const std::vector<QProcess*>& processes) {
    for (QProcess* process : processes) {
        signalTool(*process, SIGTERM);
    }
    QDeadlineTimer grace(ProcessToolRunner::kCancelGraceMs);
    for (QProcess* process : processes) {
        if (!process->waitForFinished(static_cast<int>(grace.remainingTime()))) {
            killAndCollect(*process);
        }
    }
}

}  // namespace

class ProcessToolRun final : public QObject, public ToolRun {
  public:
    ProcessToolRun(std::shared_ptr<LiveRuns> live, ToolRequest request,
                   ToolRunner::FinishHandler onFinished, int timeoutMs)
        : live_(std::move(live)),
          onStandardError_(std::move(request.onStandardError)),
          onFinished_(std::move(onFinished)) {
        live_->runs.insert(this);
        prepare(process_, request.program, request.arguments, request.workingDirectory);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        connect(&process_, &QProcess::readyReadStandardOutput, this,
                [this] { tail_.append(process_.readAllStandardOutput().toStdString()); });
        connect(&process_, &QProcess::readyReadStandardError, this, [this] { readError(); });
        connect(&process_, &QProcess::finished, this, [this] { finish(); });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                report(startFailure(process_));
            }
        });
        grace_.setSingleShot(true);
        connect(&grace_, &QTimer::timeout, this, [this] { signalTool(process_, SIGKILL); });
        if (timeoutMs >= 0) {
            limit_.setSingleShot(true);
            connect(&limit_, &QTimer::timeout, this, [this] { endAs(ToolOutcome::TimedOut); });
            limit_.start(timeoutMs);
        }
        // Started from the event loop, so every report, a launch failure too, comes from there.
        QTimer::singleShot(0, this, [this] {
            if (requested_ == ToolOutcome::Exited) {
                process_.start();
            }
        });
    }

    ~ProcessToolRun() override {
        live_->runs.erase(this);
        onFinished_ = nullptr;
        disconnect(&process_, nullptr, this, nullptr);
        killAndCollect(process_);
    }

    void cancel() override { endAs(ToolOutcome::Cancelled); }
    bool finished() const override { return reported_; }

    // For quitting: the end is not reported to anyone.
    QProcess* abandon() {
        onFinished_ = nullptr;
        reported_ = true;
        requested_ = ToolOutcome::Cancelled;
        return &process_;
    }

  private:
    void endAs(ToolOutcome outcome) {
        if (reported_ || requested_ != ToolOutcome::Exited) {
            return;
        }
        requested_ = outcome;
        if (process_.state() == QProcess::NotRunning) {
            // Not launched yet: it never will be.
            ToolResult result;
            result.outcome = outcome;
            report(result);
            return;
        }
        signalTool(process_, SIGTERM);
        grace_.start(ProcessToolRunner::kCancelGraceMs);
    }

    void readError() {
        QByteArray bytes = process_.readAllStandardError();
        if (bytes.isEmpty()) {
            return;
        }
        std::string chunk = bytes.toStdString();
        tail_.append(chunk);
        if (onStandardError_ && requested_ == ToolOutcome::Exited) {
            onStandardError_(chunk);
        }
    }

    void finish() {
        grace_.stop();
        limit_.stop();
        tail_.append(process_.readAllStandardOutput().toStdString());
        readError();
        ToolResult result = ended(process_, requested_);
        result.output = tail_.text();
        report(result);
    }

    void report(const ToolResult& result) {
        if (reported_) {
            return;
        }
        reported_ = true;
        grace_.stop();
        limit_.stop();
        // Queued, never inside a QProcess signal; a run destroyed before then reports nothing.
        // The handler may destroy this run: the call is held by the application, not by it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive = std::weak_ptr<bool>(alive_), result] {
                if (alive.expired()) {
                    return;
                }
                ToolRunner::FinishHandler handler = std::move(onFinished_);
                onFinished_ = nullptr;
                if (handler) {
                    handler(result);
                }
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<LiveRuns> live_;
    std::function<void(const std::string&)> onStandardError_;
    ToolRunner::FinishHandler onFinished_;
    QProcess process_;
    QTimer grace_;
    QTimer limit_;
    OutputTail tail_;
    ToolOutcome requested_ = ToolOutcome::Exited;
    bool reported_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

ProcessToolRunner::ProcessToolRunner(int timeoutMs)
    : timeoutMs_(timeoutMs), live_(std::make_shared<LiveRuns>()) {}

ProcessToolRunner::~ProcessToolRunner() {
    endAll();
}

std::unique_ptr<ToolRun> ProcessToolRunner::start(ToolRequest request, FinishHandler onFinished) {
    return std::make_unique<ProcessToolRun>(live_, std::move(request), std::move(onFinished),
                                            timeoutMs_);
}

void ProcessToolRunner::endAll() {
    std::vector<QProcess*> processes;
    for (ProcessToolRun* run : live_->runs) {
        QProcess* process = run->abandon();
        if (process->state() != QProcess::NotRunning) {
            processes.push_back(process);
        }
    }
    endProcesses(processes);
}

ToolResult ProcessToolRunner::run(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    QProcess process;
    prepare(process, program, arguments, {});
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        return startFailure(process);
    }
    // Read as it comes, so a tool that prints without end costs only the tail.
    OutputTail tail;
    QDeadlineTimer deadline =
        timeoutMs_ < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs_);
    bool timedOut = false;
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            timedOut = true;
            killAndCollect(process);
            break;
        }
        constexpr int kSliceMs = 100;
        int slice = deadline.isForever()
                        ? kSliceMs
                        : static_cast<int>(std::min<qint64>(kSliceMs, deadline.remainingTime()));
        process.waitForReadyRead(slice);
        tail.append(process.readAll().toStdString());
    }
    tail.append(process.readAll().toStdString());
    ToolResult result = ended(process, timedOut ? ToolOutcome::TimedOut : ToolOutcome::Exited);
    result.output = tail.text();
    return result;
}

}  // namespace exporting
