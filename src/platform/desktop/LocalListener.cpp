#include "platform/desktop/LocalListener.h"
#include "platform/Log.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int kBacklog = 16;

bool fillAddress(sockaddr_un& address, const QByteArray& path) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// The errors after which a later accept can succeed: descriptors or memory ran out.
bool outOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

// While no descriptor is left, UBSan's check of an object's dynamic type cannot probe memory
// (it does so through a pipe) and reports every virtual-class call as a wrong type.
#define VANTELO_RUNS_WITHOUT_DESCRIPTORS __attribute__((no_sanitize("vptr")))

LocalListener::LocalListener(QObject* parent) : QObject(parent) {
    retry_.setSingleShot(true);
    retry_.setInterval(100);
    connect(&retry_, &QTimer::timeout, this, &LocalListener::resumeAccepting);
}

LocalListener::~LocalListener() {
    if (fd_ < 0) {
        return;
    }
    delete notifier_;
    ::close(fd_);
    ::unlink(path_.constData());
}

bool LocalListener::listen(const QString& path) {
    error_.clear();
    path_ = QFile::encodeName(path);
    sockaddr_un address{};
    if (!fillAddress(address, path_)) {
        error_ = QStringLiteral("the socket path is empty or too long");
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!listenPrivately(fd, path_)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LocalListener::acceptPending);
    return true;
}

// Bound in a folder of its own that only this user can enter, made private, listening, then
// moved into place: no other user can connect in between, whatever the umask, and a later
// start never finds the file without a listener.
bool LocalListener::listenPrivately(int fd, const QByteArray& path) {
    QByteArray folder = path + ".XXXXXX";
    if (!::mkdtemp(folder.data())) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray staged = folder + "/s";
    sockaddr_un address{};
    bool bound = false;
    if (!fillAddress(address, staged)) {
        error_ = QStringLiteral("the socket path is too long");
    } else if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
               ::chmod(staged.constData(), 0600) != 0 || ::listen(fd, kBacklog) != 0 ||
               ::rename(staged.constData(), path.constData()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(staged.constData());
    } else {
        bound = true;
    }
    ::rmdir(folder.constData());
    return bound;
}

VANTELO_RUNS_WITHOUT_DESCRIPTORS void LocalListener::resumeAccepting() {
    notifier_->setEnabled(true);
    acceptPending();
}

VANTELO_RUNS_WITHOUT_DESCRIPTORS void LocalListener::acceptPending() {
    for (;;) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer >= 0) {
            Q_EMIT connected(peer);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if (outOfResources(errno)) {
            waitForFreeDescriptors();
        }
        return;  // EAGAIN: nothing more waits
    }
}

// The pending connection keeps the socket readable: the notifier rests until the retry.
VANTELO_RUNS_WITHOUT_DESCRIPTORS void LocalListener::waitForFreeDescriptors() {
    if (!retry_.isActive()) {
        qCWarning(lcPlatform, "out of file descriptors; a later start waits to be answered");
    }
    notifier_->setEnabled(false);
    retry_.start();
}

}  // namespace platform
