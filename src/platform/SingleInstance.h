#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

// One running app per user: the first start holds a lock in the user's runtime folder and
// listens on a local socket beside it; a later start hands its commands to that one and ends.
//
// The lock is an flock() on an open file, so the kernel drops it with the process: a lock file
// left by a crash never blocks the next start. Messages are UTF-8 lines, one command each
// ("activate" brings the window to the front); unknown commands are passed on all the same, for
// the receiver to judge. Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Role {
        Running,    // this process is the one instance; commands from later starts arrive
        Delivered,  // another instance runs and has been handed the commands
        Failed,     // another instance holds the lock but could not be reached
    };

    // `folder` holds the lock and the socket; `name` names both ("vantelo").
    SingleInstance(QString folder, QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance, or hands `commands` to the one that runs.
    Role claim(const QStringList& commands);

    // How long a later start tries to reach the running one (5 s).
    void setAnswerBound(int milliseconds) { answerBoundMs_ = milliseconds; }

    // Called for every command line another start sends, on the main thread.
    std::function<void(const QString& command)> onCommand;

    // The user's runtime folder (XDG_RUNTIME_DIR, else Qt's private fallback); empty when none.
    static QString runtimeFolder();

    QString lockPath() const;
    QString socketPath() const;

  private:
    bool takeLock();
    bool listen();
    bool deliver(const QStringList& commands);
    void readCommands(QLocalSocket* peer);

    QString folder_;
    QString name_;
    int answerBoundMs_ = 5000;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};

}  // namespace platform
