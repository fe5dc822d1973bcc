#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

#include "platform/desktop/CommandLineBuffer.h"
#include "platform/desktop/InstanceLock.h"

class QLocalSocket;

namespace platform {

class LocalListener;

// One running app per user: the first start holds a lock beside the user's working data and
// listens on a local socket in the runtime folder; a later start hands its commands to that
// one, reads its answers and ends. A later start whose runtime folder differs finds the lock
// held and the socket absent: it must not run, and says it could not reach the running one.
//
// Messages are UTF-8 lines. The later start sends one command a line ("activate" brings the
// window to the front); the running one answers each, in order, with "ok" or "refused " and
// why. Commands run after the socket is read, from the event loop, never inside the read: a
// command may open a modal window in which its peer goes away. Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Role {
        Running,    // this process is the one instance; commands from later starts arrive
        Delivered,  // another instance runs and took every command
        Refused,    // another instance runs and refused a command; refusals() says why
        Failed,     // another instance holds the lock but could not be reached; error()
        Unusable,   // no lock can be had (a folder in its place, say); error(). Do not run
    };

    // The lock `name`.lock goes in `lockFolder`, the socket `name`.socket in `socketFolder`.
    SingleInstance(QString lockFolder, QString socketFolder, QString name,
                   QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance, or hands `commands` to the one that runs.
    Role claim(const QStringList& commands);

    // Where the lock goes when the lock folder cannot hold a lock file (a file in its place,
    // read-only, a full disk): this folder itself is locked. The app must still run then, only
    // without its journal.
    void setFallbackLockFolder(QString folder) { fallbackLockFolder_ = std::move(folder); }

    // How long a later start tries to reach the running one and waits for its answers (5 s).
    void setAnswerBound(int milliseconds) { answerBoundMs_ = milliseconds; }

    // Asked for each command another start sends, before it runs: empty to run it, else why
    // not, which is sent back. Unset: every command runs.
    std::function<QString(const QString& command)> refusalOf;
    // Runs each command not refused, on the main thread, after its answer is sent.
    std::function<void(const QString& command)> onCommand;

    // What the running instance said about the commands it refused (Role::Refused).
    const QStringList& refusals() const { return refusals_; }
    // Why the running instance could not be reached or the lock not be had.
    const QString& error() const { return error_; }

    // The user's runtime folder (XDG_RUNTIME_DIR, else Qt's private fallback); empty when none.
    static QString runtimeFolder();

    QString lockPath() const;
    QString socketPath() const;

  private:
    struct PendingCommand {
        QPointer<QLocalSocket> peer;
        QString command;
        bool tooLong = false;
    };

    bool listen();
    void acceptPeer(int descriptor);
    void readCommands(QLocalSocket* peer);
    void scheduleCommands();
    void runPendingCommands();
    void runCommand(const PendingCommand& pending);
    bool deliver(const QStringList& commands);
    bool connectToRunning(QLocalSocket& socket);
    bool readAnswers(QLocalSocket& socket, int count);

    QString lockFolder_;
    QString fallbackLockFolder_;
    QString socketFolder_;
    QString name_;
    int answerBoundMs_ = 5000;
    InstanceLock lock_;
    LocalListener* listener_ = nullptr;
    std::map<QLocalSocket*, CommandLineBuffer> buffers_;
    std::deque<PendingCommand> pending_;
    bool scheduled_ = false;
    QStringList refusals_;
    QString error_;
};

}  // namespace platform
