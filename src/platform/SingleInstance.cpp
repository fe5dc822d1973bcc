#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// A peer that sends more than this without a line end is not one of ours.
constexpr qint64 kMaxLineBytes = 4096;

}  // namespace

SingleInstance::SingleInstance(QString folder, QString name, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

QString SingleInstance::runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::lockPath() const {
    return QDir(folder_).filePath(name_ + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath() const {
    return QDir(folder_).filePath(name_ + QStringLiteral(".socket"));
}

SingleInstance::Role SingleInstance::claim(const QStringList& commands) {
    if (takeLock()) {
        // Without a socket the app still runs alone; later starts then report that they
        // could not reach it.
        if (!listen()) {
            qWarning("Vantelo: cannot listen on %s: %s", qPrintable(socketPath()),
                     qPrintable(server_->errorString()));
        }
        return Role::Running;
    }
    return deliver(commands) ? Role::Delivered : Role::Failed;
}

bool SingleInstance::takeLock() {
    if (folder_.isEmpty()) {
        qWarning("Vantelo: no runtime folder; a second start will not find this one");
        return true;
    }
    const QByteArray path = QFile::encodeName(lockPath());
    lockFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0) {
        // No lock can be had (no runtime folder): run, as an app without one would.
        qWarning("Vantelo: cannot open %s: %s", path.constData(), strerror(errno));
        return true;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket file left there is a crashed instance's.
    QLocalServer::removeServer(socketPath());
    if (!server_->listen(socketPath())) {
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readCommands(peer); });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            readCommands(peer);
        }
    });
    return true;
}

void SingleInstance::readCommands(QLocalSocket* peer) {
    while (peer->canReadLine()) {
        const QString command = QString::fromUtf8(peer->readLine(kMaxLineBytes)).trimmed();
        if (!command.isEmpty() && onCommand) {
            onCommand(command);
        }
    }
    if (peer->bytesAvailable() > kMaxLineBytes) {
        peer->abort();
    }
}

bool SingleInstance::deliver(const QStringList& commands) {
    QByteArray message;
    for (const QString& command : commands) {
        message += command.toUtf8() + '\n';
    }
    // The running instance takes the lock a moment before it listens.
    QDeadlineTimer deadline(answerBoundMs_);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            break;
        }
        if (deadline.hasExpired()) {
            qWarning("Vantelo is already running but does not answer on %s: %s",
                     qPrintable(socketPath()), qPrintable(socket.errorString()));
            return false;
        }
        socket.abort();
        QThread::msleep(50);
    }
    socket.write(message);
    bool sent = true;
    while (sent && socket.bytesToWrite() > 0) {
        sent = socket.waitForBytesWritten(
            static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(1000);
    }
    return sent;
}

}  // namespace platform
