#include "platform/wayland/PortalScreenCast.h"
#include "platform/Log.h"
#include "platform/qt/OwnerThread.h"

#include <fcntl.h>

#include <atomic>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");

// An (ii) pair of the stream's properties.
std::pair<int, int> intPair(const QVariant& value) {
    int first = 0;
    int second = 0;
    if (value.canConvert<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        argument.beginStructure();
        argument >> first >> second;
        argument.endStructure();
    }
    return {first, second};
}

// The first stream of Start's a(ua{sv}); a monitor share has exactly one.
std::optional<PortalStream> firstStream(const QVariant& streams) {
    if (!streams.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = streams.value<QDBusArgument>();
    std::optional<PortalStream> first;
    argument.beginArray();
    while (!argument.atEnd()) {
        uint node = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> node >> properties;
        argument.endStructure();
        if (first) {
            continue;
        }
        PortalStream stream;
        stream.nodeId = node;
        const auto [width, height] = intPair(properties.value(QStringLiteral("size")));
        if (width > 0 && height > 0) {
            stream.logicalSize = {static_cast<double>(width), static_cast<double>(height)};
        }
        const auto [x, y] = intPair(properties.value(QStringLiteral("position")));
        stream.position = {static_cast<double>(x), static_cast<double>(y)};
        first = stream;
    }
    argument.endArray();
    return first;
}

// Request and session paths live as long as the portal keeps them, beyond this object: the
// tokens that name them are unique in the process.
int nextToken() {
    static std::atomic<int> counter{0};
    return ++counter;
}

QString objectPathText(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();  // older portals send the session handle as a string
}

}  // namespace

PortalScreenCast::PortalScreenCast(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    qRegisterMetaType<PortalStream>();
}

PortalScreenCast::~PortalScreenCast() {
    stopListening();
    closeSession();
}

void PortalScreenCast::start(const Options& options) {
    assertOwnerThread(this);
    options_ = options;
    if (!bus_.isConnected()) {
        fail(portal::callProblem(portal::Step::CreateSession, "org.freedesktop.DBus.Error.NoServer",
                                 {}));
        return;
    }
    readProperties();
}

void PortalScreenCast::readProperties() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    call << kScreenCast;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<QVariantMap> reply = *w;
        if (reply.isError()) {
            fail(portal::callProblem(portal::Step::CreateSession,
                                     reply.error().name().toStdString(),
                                     reply.error().message().toStdString()));
            return;
        }
        const QVariantMap properties = reply.value();
        if (properties.isEmpty()) {
            fail(portal::callProblem(portal::Step::CreateSession,
                                     "org.freedesktop.DBus.Error.UnknownInterface", {}));
            return;
        }
        version_ = properties.value(QStringLiteral("version")).toUInt();
        sourceTypes_ = properties.value(QStringLiteral("AvailableSourceTypes")).toUInt();
        cursorModes_ = properties.value(QStringLiteral("AvailableCursorModes")).toUInt();
        createSession();
    });
}

void PortalScreenCast::createSession() {
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"),
                   QStringLiteral("vantelo_session%1").arg(nextToken()));
    request(portal::Step::CreateSession, QStringLiteral("CreateSession"), {}, options);
}

void PortalScreenCast::selectSources() {
    QVariantMap options;
    options.insert(QStringLiteral("types"),
                   QVariant::fromValue<uint>(portal::sourceTypesToAsk(sourceTypes_)));
    options.insert(QStringLiteral("multiple"), false);
    if (version_ >= 2) {
        if (const std::uint32_t mode =
                portal::cursorModeToAsk(cursorModes_, options_.recordPointer)) {
            options.insert(QStringLiteral("cursor_mode"), QVariant::fromValue<uint>(mode));
        }
    }
    if (version_ >= 4) {
        options.insert(QStringLiteral("persist_mode"),
                       QVariant::fromValue<uint>(portal::kPersistUntilRevoked));
        if (!options_.restoreToken.isEmpty()) {
            options.insert(QStringLiteral("restore_token"), options_.restoreToken);
        }
    }
    request(portal::Step::SelectSources, QStringLiteral("SelectSources"),
            {QVariant::fromValue(QDBusObjectPath(sessionPath_))}, options);
}

void PortalScreenCast::startCast() {
    request(portal::Step::Start, QStringLiteral("Start"),
            {QVariant::fromValue(QDBusObjectPath(sessionPath_)), QString()}, {});
}

void PortalScreenCast::openRemote() {
    step_ = portal::Step::OpenRemote;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenCast,
                                                       QStringLiteral("OpenPipeWireRemote"));
    call << QVariant::fromValue(QDBusObjectPath(sessionPath_)) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError() || !reply.value().isValid()) {
            fail(portal::callProblem(portal::Step::OpenRemote, reply.error().name().toStdString(),
                                     reply.error().message().toStdString()));
            return;
        }
        // The descriptor object closes its copy: keep one of our own.
        const int fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 3);
        if (fd < 0) {
            qCWarning(lcPlatform, "screen sharing: the portal's PipeWire descriptor is unusable");
            fail(portal::callProblem(portal::Step::OpenRemote, {}, {}));
            return;
        }
        finished_ = true;
        Q_EMIT shared(fd, stream_, restoreToken_);
    });
}

void PortalScreenCast::request(portal::Step step, const QString& method, QList<QVariant> arguments,
                               QVariantMap options) {
    step_ = step;
    const QString token = QStringLiteral("vantelo%1").arg(nextToken());
    options.insert(QStringLiteral("handle_token"), token);
    listenForResponse(QString::fromStdString(
        portal::requestPath(bus_.baseService().toStdString(), token.toStdString())));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenCast, method);
    arguments.append(options);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, step](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    fail(portal::callProblem(step, reply.error().name().toStdString(),
                                             reply.error().message().toStdString()));
                    return;
                }
                // Portals older than 0.9 make the request under a path of their own.
                if (reply.value().path() != requestPath_) {
                    listenForResponse(reply.value().path());
                }
            });
}

void PortalScreenCast::listenForResponse(const QString& path) {
    stopListening();
    requestPath_ = path;
    bus_.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                 SLOT(onResponse(uint, QVariantMap)));
}

void PortalScreenCast::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void PortalScreenCast::onResponse(uint response, const QVariantMap& results) {
    assertOwnerThread(this);
    stopListening();
    if (finished_) {
        return;
    }
    if (const ScreenReason problem = portal::responseProblem(step_, response); !problem.empty()) {
        fail(problem);
        return;
    }
    switch (step_) {
        case portal::Step::CreateSession:
            sessionPath_ = objectPathText(results.value(QStringLiteral("session_handle")));
            if (sessionPath_.isEmpty()) {
                fail(portal::responseProblem(step_, 2));
                return;
            }
            bus_.connect(kService, sessionPath_, kSession, QStringLiteral("Closed"), this,
                         SLOT(onSessionClosed(QVariantMap)));
            selectSources();
            return;
        case portal::Step::SelectSources:
            startCast();
            return;
        case portal::Step::Start: {
            const std::optional<PortalStream> stream =
                firstStream(results.value(QStringLiteral("streams")));
            if (!stream) {
                fail(portal::responseProblem(step_, 2));
                return;
            }
            stream_ = *stream;
            restoreToken_ = results.value(QStringLiteral("restore_token")).toString();
            openRemote();
            return;
        }
        case portal::Step::OpenRemote:
            return;
    }
}

void PortalScreenCast::onSessionClosed(const QVariantMap&) {
    const bool wasShared = finished_;
    sessionPath_.clear();
    if (wasShared) {
        Q_EMIT closed();
    } else {
        fail(portal::responseProblem(step_, 2));
    }
}

void PortalScreenCast::fail(const ScreenReason& reason) {
    if (finished_) {
        return;
    }
    finished_ = true;
    stopListening();
    closeSession();
    Q_EMIT failed(reason);
}

void PortalScreenCast::closeSession() {
    if (sessionPath_.isEmpty()) {
        return;
    }
    bus_.disconnect(kService, sessionPath_, kSession, QStringLiteral("Closed"), this,
                    SLOT(onSessionClosed(QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, sessionPath_, kSession, QStringLiteral("Close"));
    bus_.asyncCall(call);
    sessionPath_.clear();
}

}  // namespace platform
