#include "platform/desktop/SingleInstance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#include "platform/Log.h"
#include "platform/desktop/LocalListener.h"
#include "platform/qt/OwnerThread.h"

namespace platform {

namespace {

// Commands are short words; a longer line is not one of ours.
constexpr std::size_t kMaxLineBytes = 4096;

const QByteArray kAccepted = QByteArrayLiteral("ok");
const QByteArray kRefusedPrefix = QByteArrayLiteral("refused ");

QByteArray answerLine(const QString& refusal) {
    if (refusal.isEmpty()) {
        return kAccepted + '\n';
    }
    QString text = refusal;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return kRefusedPrefix + text.toUtf8() + '\n';
}

// Empty for "ok", else what the running instance said.
QString refusalIn(const QByteArray& line) {
    const QByteArray answer = line.trimmed();
    if (answer == kAccepted) {
        return {};
    }
    if (answer.startsWith(kRefusedPrefix.trimmed())) {
        const QString text = QString::fromUtf8(answer.mid(kRefusedPrefix.size())).trimmed();
        return text.isEmpty() ? QStringLiteral("refused") : text;
    }
    return QStringLiteral("unexpected answer: %1").arg(QString::fromUtf8(answer.left(200)));
}

int remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
}

}  // namespace

SingleInstance::SingleInstance(QString lockFolder, QString socketFolder, QString name,
                               QObject* parent)
    : QObject(parent),
      lockFolder_(std::move(lockFolder)),
      socketFolder_(std::move(socketFolder)),
      name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    // The peers go while their buffers are still here; the socket file goes before the lock
    // that makes it ours.
    qDeleteAll(findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly));
    delete listener_;
}

QString SingleInstance::runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::lockPath() const {
    if (!lock_.path().empty()) {
        return QFile::decodeName(lock_.path().c_str());  // the one last taken or tried
    }
    return QDir(lockFolder_).filePath(name_ + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath() const {
    return QDir(socketFolder_).filePath(name_ + QStringLiteral(".socket"));
}

SingleInstance::Role SingleInstance::claim(const QStringList& commands) {
    assertOwnerThread(this);
    refusals_.clear();
    error_.clear();
    const std::string lockFile = (name_ + QStringLiteral(".lock")).toStdString();
    InstanceLock::Outcome outcome =
        lock_.take(QFile::encodeName(lockFolder_).toStdString(), lockFile);
    if (outcome == InstanceLock::Outcome::FolderUnusable && !fallbackLockFolder_.isEmpty()) {
        qCWarning(lcPlatform, "cannot make the one-instance lock (%s); locking %s instead",
                  lock_.error().c_str(), qPrintable(fallbackLockFolder_));
        outcome = lock_.takeOnFolder(QFile::encodeName(fallbackLockFolder_).toStdString());
    }
    switch (outcome) {
        case InstanceLock::Outcome::Taken:
            // Without a socket the app still runs alone; later starts then report that they
            // could not reach it.
            if (!listen()) {
                qCWarning(lcPlatform, "cannot listen on %s: %s", qPrintable(socketPath()),
                          qPrintable(error_));
            }
            return Role::Running;
        case InstanceLock::Outcome::Unusable:
        case InstanceLock::Outcome::FolderUnusable:
            error_ = QString::fromStdString(lock_.error());
            return Role::Unusable;
        case InstanceLock::Outcome::HeldElsewhere:
            break;
    }
    if (!deliver(commands)) {
        return Role::Failed;
    }
    return refusals_.isEmpty() ? Role::Delivered : Role::Refused;
}

bool SingleInstance::listen() {
    if (socketFolder_.isEmpty()) {
        error_ = QStringLiteral("no runtime folder");
        return false;
    }
    listener_ = new LocalListener(this);
    connect(listener_, &LocalListener::connected, this, &SingleInstance::acceptPeer);
    if (!listener_->listen(socketPath())) {
        error_ = listener_->errorString();
        return false;
    }
    return true;
}

void SingleInstance::acceptPeer(int descriptor) {
    auto* peer = new QLocalSocket(this);
    if (!peer->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete peer;
        return;
    }
    buffers_.emplace(peer, CommandLineBuffer(kMaxLineBytes));
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readCommands(peer); });
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QObject::destroyed, this, [this, peer] { buffers_.erase(peer); });
    readCommands(peer);
}

// Only reads and queues: what the commands do happens once this has returned.
void SingleInstance::readCommands(QLocalSocket* peer) {
    const auto buffer = buffers_.find(peer);
    if (buffer == buffers_.end()) {
        return;
    }
    const QByteArray bytes = peer->readAll();
    for (CommandLineBuffer::Line& line :
         buffer->second.take({bytes.constData(), static_cast<std::size_t>(bytes.size())})) {
        const QString command = QString::fromUtf8(line.text).trimmed();
        if (line.tooLong || !command.isEmpty()) {
            pending_.push_back({peer, command, line.tooLong});
        }
    }
    scheduleCommands();
}

void SingleInstance::scheduleCommands() {
    if (scheduled_ || pending_.empty()) {
        return;
    }
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &SingleInstance::runPendingCommands, Qt::QueuedConnection);
}

// A command may turn a nested event loop, in which more commands arrive and are run: each is
// taken off the queue before it runs.
void SingleInstance::runPendingCommands() {
    assertOwnerThread(this);
    scheduled_ = false;
    while (!pending_.empty()) {
        const PendingCommand next = pending_.front();
        pending_.pop_front();
        runCommand(next);
    }
}

// The answer goes first, so a command that opens a window does not keep its start waiting.
void SingleInstance::runCommand(const PendingCommand& pending) {
    QString refusal;
    if (pending.tooLong) {
        refusal = QStringLiteral("the command is too long");
        qCWarning(lcPlatform, "another start sent a line too long for a command; it is ignored");
    } else if (refusalOf) {
        refusal = refusalOf(pending.command);
    }
    if (QLocalSocket* peer = pending.peer; peer && peer->state() == QLocalSocket::ConnectedState) {
        peer->write(answerLine(refusal));
        peer->flush();
    }
    if (refusal.isEmpty() && onCommand) {
        onCommand(pending.command);
    }
}

bool SingleInstance::deliver(const QStringList& commands) {
    QByteArray message;
    for (const QString& command : commands) {
        message += command.toUtf8() + '\n';
    }
    QLocalSocket socket;
    if (!connectToRunning(socket)) {
        return false;
    }
    const QDeadlineTimer deadline(answerBoundMs_);
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining(deadline))) {
            error_ = socket.errorString();
            return false;
        }
    }
    const bool answered = readAnswers(socket, static_cast<int>(commands.size()));
    socket.disconnectFromServer();
    return answered;
}

// The running instance takes the lock a moment before it listens: tried again until the bound.
bool SingleInstance::connectToRunning(QLocalSocket& socket) {
    const QDeadlineTimer deadline(answerBoundMs_);
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(std::min(500, remaining(deadline)))) {
            return true;
        }
        if (deadline.hasExpired()) {
            error_ = socket.error() == QLocalSocket::ServerNotFoundError
                         ? QStringLiteral("there is no %1").arg(socketPath())
                         : QStringLiteral("nothing answers on %1: %2")
                               .arg(socketPath(), socket.errorString());
            return false;
        }
        socket.abort();
        QThread::msleep(50);
    }
}

bool SingleInstance::readAnswers(QLocalSocket& socket, int count) {
    const QDeadlineTimer deadline(answerBoundMs_);
    int answers = 0;
    while (answers < count) {
        if (socket.canReadLine()) {
            const QString refusal = refusalIn(socket.readLine(kMaxLineBytes));
            if (!refusal.isEmpty()) {
                refusals_ << refusal;
            }
            ++answers;
            continue;
        }
        if (!socket.waitForReadyRead(remaining(deadline))) {
            error_ = deadline.hasExpired()
                         ? QStringLiteral(
                               "no answer within %1 ms; the command may still run "
                               "once it is free")
                               .arg(answerBoundMs_)
                         : socket.errorString();
            return false;
        }
    }
    return true;
}

}  // namespace platform
