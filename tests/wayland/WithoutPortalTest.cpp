// Runs in the headless Wayland session started without the portal (WL_NO_PORTAL=1).
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

#include <gtest/gtest.h>

#include "WaylandTestSupport.h"
#include "platform/wayland/PortalRequests.h"
#include "platform/wayland/PortalScreenSource.h"
#include "support/Wait.h"

namespace {

using testsupport::RecordingListener;
using testsupport::waitUntil;

TEST(WithoutPortal, TheSourceSaysThereIsNoPortalEachTimeItIsAsked) {
    RecordingListener listener;
    platform::PortalScreenSource source({});
    source.setListener(&listener);
    ASSERT_TRUE(waitUntil([&] { return listener.stopped == 1; }));
    EXPECT_EQ(listener.reason.key, "IDD_SCREEN_NO_PORTAL");
    EXPECT_EQ(source.unavailableReason(), listener.reason);
    EXPECT_EQ(source.availability(), platform::SourceAvailability::Unavailable);
    EXPECT_TRUE(source.composedImage({}).isEmpty());
    source.askAgain();
    EXPECT_EQ(source.availability(), platform::SourceAvailability::Pending);
    ASSERT_TRUE(waitUntil([&] { return listener.stopped == 2; }));
    EXPECT_EQ(listener.available, 0);
}

}  // namespace

// A stand-in for the desktop's portal that records what it is asked and answers Start as told.
class FakeScreenCastPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint version READ version)
    Q_PROPERTY(uint AvailableSourceTypes READ availableSourceTypes)
    Q_PROPERTY(uint AvailableCursorModes READ availableCursorModes)
  public:
    explicit FakeScreenCastPortal(QDBusConnection bus) : bus_(std::move(bus)) {}
    uint version() const { return 4; }
    uint availableSourceTypes() const { return 3; }
    uint availableCursorModes() const { return 3; }

    uint startResponse = 1;
    int sessionsCreated = 0;
    QVariantMap selectOptions;

  public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message) {
        ++sessionsCreated;
        const QString session =
            QStringLiteral("/org/freedesktop/portal/desktop/session/s%1").arg(sessionsCreated);
        return respond(message, options, 0, {{QStringLiteral("session_handle"), session}});
    }
    QDBusObjectPath SelectSources(const QDBusObjectPath&, const QVariantMap& options,
                                  const QDBusMessage& message) {
        selectOptions = options;
        return respond(message, options, 0, {});
    }
    QDBusObjectPath Start(const QDBusObjectPath&, const QString&, const QVariantMap& options,
                          const QDBusMessage& message) {
        return respond(message, options, startResponse, {});
    }

  private:
    // Answers as a portal does: the Request's path now, its Response signal afterwards.
    QDBusObjectPath respond(const QDBusMessage& message, const QVariantMap& options, uint code,
                            const QVariantMap& results) {
        const QString path = QString::fromStdString(platform::portal::requestPath(
            message.service().toStdString(),
            options.value(QStringLiteral("handle_token")).toString().toStdString()));
        QTimer::singleShot(0, this, [this, path, code, results] {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << code << results;
            bus_.send(response);
        });
        return QDBusObjectPath(path);
    }

    QDBusConnection bus_;
};

namespace {

struct FakePortalFixture : testing::Test {
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    FakeScreenCastPortal portal{bus};

    void SetUp() override {
        ASSERT_TRUE(bus.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    void TearDown() override {
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
};

// What the source asks for: monitors and windows (both offered), the pointer as the setting
// says, a share that persists, and the token of the last one.
TEST_F(FakePortalFixture, ADeclinedShareSaysSoAndAskingAgainStartsAnew) {
    RecordingListener listener;
    platform::PortalScreenSource source({false, "earlier-token", {}});
    source.setListener(&listener);
    ASSERT_TRUE(waitUntil([&] { return listener.stopped == 1; }));
    EXPECT_EQ(listener.reason.key, "IDD_SCREEN_PORTAL_DECLINED");
    EXPECT_EQ(source.unavailableReason(), listener.reason);
    EXPECT_EQ(listener.available, 0);

    const QVariantMap& asked = portal.selectOptions;
    EXPECT_EQ(asked.value(QStringLiteral("types")).toUInt(), 3u);
    EXPECT_EQ(asked.value(QStringLiteral("cursor_mode")).toUInt(), 1u);
    EXPECT_EQ(asked.value(QStringLiteral("persist_mode")).toUInt(), 2u);
    EXPECT_EQ(asked.value(QStringLiteral("restore_token")).toString(),
              QStringLiteral("earlier-token"));
    EXPECT_FALSE(asked.value(QStringLiteral("multiple")).toBool());

    source.askAgain();
    ASSERT_TRUE(waitUntil([&] { return listener.stopped == 2; }));
    EXPECT_EQ(portal.sessionsCreated, 2);
}

// A Start that answers success without a stream is a failure, not a silent black screen.
TEST_F(FakePortalFixture, AStartWithoutAStreamIsAFailure) {
    portal.startResponse = 0;
    RecordingListener listener;
    platform::PortalScreenSource source({});
    source.setListener(&listener);
    ASSERT_TRUE(waitUntil([&] { return listener.stopped == 1; }));
    EXPECT_EQ(listener.reason.key, "IDD_SCREEN_PORTAL_START_FAILED");
}

}  // namespace

#include "WithoutPortalTest.moc"
