#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "platform/Geometry.h"
#include "platform/wayland/PortalRequests.h"

namespace platform {

// The stream the desktop shares, as the portal describes it.
struct PortalStream {
    std::uint32_t nodeId = 0;
    SizeF logicalSize;  // in the desktop's logical units; empty when the portal does not say
    PointF position;    // of the output in the desktop's layout (top-left origin)
};

// One conversation with xdg-desktop-portal's ScreenCast interface: CreateSession,
// SelectSources, Start and OpenPipeWireRemote, each waiting for the portal's Response.
// It ends in shared() or failed(); closed() tells that the desktop ended a share that ran.
// Main thread only.
class PortalScreenCast : public QObject {
    Q_OBJECT
  public:
    struct Options {
        bool recordPointer = true;
        QString restoreToken;  // from an earlier share; empty asks the user
    };

    explicit PortalScreenCast(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalScreenCast() override;

    // Begins the conversation; call once.
    void start(const Options& options);

  Q_SIGNALS:
    // The share runs: `remoteFd` (ours to close) reaches PipeWire, where `stream` is the node.
    void shared(int remoteFd, const platform::PortalStream& stream, const QString& restoreToken);
    void failed(const platform::ScreenReason& reason);
    void closed();

  private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);
    void onSessionClosed(const QVariantMap& details);

  private:
    void readProperties();
    void createSession();
    void selectSources();
    void startCast();
    void openRemote();
    // Sends `method` with a fresh handle token in its options and waits for its Response.
    void request(portal::Step step, const QString& method, QList<QVariant> arguments,
                 QVariantMap options);
    void listenForResponse(const QString& path);
    void stopListening();
    void fail(const ScreenReason& reason);
    void closeSession();

    QDBusConnection bus_;
    Options options_;
    portal::Step step_ = portal::Step::CreateSession;
    QString requestPath_;
    QString sessionPath_;
    std::uint32_t version_ = 0;
    std::uint32_t sourceTypes_ = 0;
    std::uint32_t cursorModes_ = 0;
    PortalStream stream_;
    QString restoreToken_;
    bool finished_ = false;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::PortalStream)
