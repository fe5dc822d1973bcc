#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace platform {

// A listening Unix socket that only this user may connect to. Unlike QLocalServer it keeps
// serving when the process runs out of file descriptors: the connection waits in the kernel's
// queue and is accepted once descriptors are free again. Main thread only.
class LocalListener : public QObject {
    Q_OBJECT

  public:
    explicit LocalListener(QObject* parent = nullptr);
    // Stops listening and removes the socket file.
    ~LocalListener() override;

    // Listens at `path`, replacing whatever socket file is there; false with errorString().
    bool listen(const QString& path);
    QString errorString() const { return error_; }
    // How long to wait before accepting again after running out of descriptors (100 ms).
    void setRetryInterval(int milliseconds) { retry_.setInterval(milliseconds); }

  Q_SIGNALS:
    // A peer connected; the receiver owns the descriptor.
    void connected(int descriptor);

  private:
    bool listenPrivately(int fd, const QByteArray& path);
    void acceptPending();
    void resumeAccepting();
    void waitForFreeDescriptors();

    int fd_ = -1;
    QByteArray path_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer retry_;
    QString error_;
};

}  // namespace platform
