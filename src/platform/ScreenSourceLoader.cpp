#include "platform/ScreenSourceLoader.h"

#include <QSettings>
#include <QtGlobal>

#include "platform/NullScreenSource.h"
#include "platform/wayland/PortalScreenSource.h"
#include "platform/x11/X11ScreenSource.h"

namespace platform {

namespace {

bool isWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

std::unique_ptr<QSettings> openSettings(const QString& settingsFile) {
    return settingsFile.isEmpty()
               ? std::make_unique<QSettings>(QStringLiteral("Vantelo"), QStringLiteral("Vantelo"))
               : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

PortalScreenSource::Settings portalSettings(const QString& settingsFile) {
    auto settings = openSettings(settingsFile);
    PortalScreenSource::Settings result;
    result.recordPointer = showPointerSetting(*settings);
    result.restoreToken = settings->value(QLatin1String(kRestoreTokenKey)).toString().toStdString();
    result.keepRestoreToken = [settingsFile](const std::string& token) {
        auto settings = openSettings(settingsFile);
        settings->setValue(QLatin1String(kRestoreTokenKey), QString::fromStdString(token));
        settings->sync();
    };
    return result;
}

}  // namespace

bool showPointerSetting(const QSettings& settings) {
    return settings
        .value(QLatin1String(kShowPointerKey),
               settings.value(QLatin1String(kRecordPointerKey), false))
        .toBool();
}

ScreenSourceLoader::ScreenSourceLoader(const std::string& requested) {
    ScreenSourceFacts facts;
    facts.requested = requested;
    facts.waylandSession = isWaylandSession();
    const ScreenSourceChoice asked = chooseScreenSource({requested, false, {}, false});
    const bool probeX11 = requested.empty() || asked.kind == ScreenSourceKind::X11;
    if (probeX11) {
        x11_ = std::make_unique<X11ScreenSource>();
        facts.x11Reason = x11_->unavailableReason();
        facts.x11SeesDesktop = facts.x11Reason.empty();
    }
    choice_ = chooseScreenSource(facts);
    if (choice_.kind != ScreenSourceKind::X11) {
        x11_.reset();
    }
}

ScreenSourceLoader::~ScreenSourceLoader() = default;

void ScreenSourceLoader::choosePlatform() const {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (choice_.kind == ScreenSourceKind::Portal &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Without the portal the window is an X11 one (XWayland on a Wayland desktop), so the
        // X11 capture can tell it apart and say clearly what it cannot see.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

std::unique_ptr<ScreenSource> ScreenSourceLoader::load(const QString& settingsFile) {
    switch (choice_.kind) {
        case ScreenSourceKind::X11:
            return std::move(x11_);
        case ScreenSourceKind::Portal:
            return std::make_unique<PortalScreenSource>(portalSettings(settingsFile));
        case ScreenSourceKind::None:
            break;
    }
    return std::make_unique<NullScreenSource>(choice_.reason);
}

}  // namespace platform
