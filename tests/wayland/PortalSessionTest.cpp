// Runs in the headless Wayland session of with-wayland-session.sh, against the real portal.
#include <signal.h>

#include <QSettings>

#include <gtest/gtest.h>

#include "WaylandTestSupport.h"
#include "platform/ScreenSourceLoader.h"
#include "platform/wayland/PortalScreenSource.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

using platform::Image;
using platform::RectF;
using testsupport::RecordingListener;
using testsupport::waitUntil;

constexpr int kShareTimeoutMs = 20000;

// Pixels as bright as the terminal's text; its background and the desktop are dark.
int brightPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const std::uint8_t* p = image.row(y);
        for (int x = 0; x < image.pixelWidth(); ++x, p += 4) {
            if (p[0] + p[1] + p[2] > 3 * 150) {
                ++count;
            }
        }
    }
    return count;
}

bool waitForShare(RecordingListener& listener) {
    return waitUntil([&] { return listener.available > 0 || listener.stopped > 0; },
                     kShareTimeoutMs);
}

TEST(PortalSession, FramesShowTheTerminalAndChangeOnlyWhenTheScreenDoes) {
    RecordingListener listener;
    std::string kept;
    platform::PortalScreenSource source(
        {true, "", [&](const std::string& token) { kept = token; }});
    source.setListener(&listener);
    EXPECT_FALSE(source.unavailableReason().empty()) << "nothing to record before the share";
    EXPECT_EQ(source.availability(), platform::SourceAvailability::Pending);
    EXPECT_TRUE(source.composedImage({}).isEmpty());
    ASSERT_TRUE(waitForShare(listener));
    ASSERT_EQ(listener.stopped, 0) << listener.reason.key;
    EXPECT_TRUE(source.unavailableReason().empty());
    EXPECT_EQ(source.availability(), platform::SourceAvailability::Available);

    const Image first = source.composedImage({});
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.pixelWidth(), 1920);
    EXPECT_EQ(first.pixelHeight(), 1080);
    EXPECT_EQ(source.screenSize(), (platform::SizeF{1920, 1080}));
    EXPECT_EQ(source.screenSizeInPoints(), (platform::SizeF{1920, 1080}));
    EXPECT_EQ(source.changedInLastGrab(), (RectF{0, 0, 1920, 1080}));
    EXPECT_FALSE(kept.empty()) << "the desktop's restore token is kept";

    // The terminal prints a line every 0.1 s: soon a picture shows many lines of text.
    Image text;
    ASSERT_TRUE(waitUntil(
        [&] {
            text = source.composedImage({});
            return brightPixels(text) > 2000;
        },
        10000))
        << "bright pixels: " << brightPixels(text);
    EXPECT_LT(brightPixels(text), 1920 * 1080 / 4) << "text on a dark terminal, not a white page";
    for (int y = 0; y < text.pixelHeight(); y += 97) {
        EXPECT_EQ(text.row(y)[4 * 5 + 3], 0xFF) << "opaque";
    }

    // A new picture comes with where it changed; no new picture is the same one, unchanged.
    bool sawChange = false;
    bool sawSame = false;
    Image previous = source.composedImage({});
    ASSERT_TRUE(waitUntil(
        [&] {
            const Image now = source.composedImage({});
            const std::optional<RectF> changed = source.changedInLastGrab();
            EXPECT_TRUE(changed.has_value());
            if (changed && *changed == RectF{}) {
                EXPECT_TRUE(now.sharesPixelsWith(previous));
                sawSame = true;
            } else if (changed) {
                EXPECT_FALSE(now.sharesPixelsWith(previous));
                EXPECT_GT(changed->width, 0);
                EXPECT_LE(changed->maxX(), 1920);
                EXPECT_LE(changed->maxY(), 1080);
                sawChange = true;
            }
            previous = now;
            return sawChange && sawSame;
        },
        10000));
    EXPECT_GT(source.framesDelivered(), 2u);
}

// Start-up on this session picks the portal; the token the desktop gives lands in the settings
// file and the next start shares again with it.
TEST(PortalSession, TheLoaderPicksThePortalAndKeepsTheRestoreTokenInTheSettings) {
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    testsupport::TempDir home;
    const QString settingsFile = QString::fromStdString((home / "vantelo.ini").string());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const QString before = QSettings(settingsFile, QSettings::IniFormat)
                                   .value(QLatin1String(platform::kRestoreTokenKey))
                                   .toString();
        EXPECT_EQ(before.isEmpty(), start == 1);
        platform::ScreenSourceLoader loader("");
        ASSERT_EQ(loader.choice().kind, platform::ScreenSourceKind::Portal);
        std::unique_ptr<platform::ScreenSource> source = loader.load(settingsFile);
        RecordingListener listener;
        source->setListener(&listener);
        EXPECT_TRUE(source->availabilityCanChange());
        EXPECT_FALSE(source->canLeaveOwnWindowsOut());
        EXPECT_TRUE(source->deliversChangeRegions());
        ASSERT_TRUE(waitForShare(listener));
        ASSERT_EQ(listener.stopped, 0) << listener.reason.key;
        EXPECT_FALSE(source->composedImage({}).isEmpty());
        EXPECT_FALSE(QSettings(settingsFile, QSettings::IniFormat)
                         .value(QLatin1String(platform::kRestoreTokenKey))
                         .toString()
                         .isEmpty());
    }
}

}  // namespace

namespace {

// The desktop ends the share (here: its portal backend goes away). The source says so once,
// grabs give nothing, and the pictures taken before stay whole.
TEST(PortalShareEnd, AnEndedShareStopsTheSourceAndKeepsThePicturesTaken) {
    RecordingListener listener;
    platform::PortalScreenSource source({});
    source.setListener(&listener);
    ASSERT_TRUE(waitForShare(listener));
    ASSERT_EQ(listener.stopped, 0) << listener.reason.key;
    const Image taken = source.composedImage({});
    ASSERT_FALSE(taken.isEmpty());
    const int brightBefore = brightPixels(taken);

    const std::string pidFile = qEnvironmentVariable("WL_RUN").toStdString() + "/xdpw.pid";
    const pid_t backend = static_cast<pid_t>(std::stol(testsupport::readFile(pidFile)));
    ASSERT_GT(backend, 0);
    ASSERT_EQ(::kill(backend, SIGTERM), 0);

    ASSERT_TRUE(waitUntil([&] { return listener.stopped > 0; }, 10000));
    EXPECT_EQ(listener.stopped, 1);
    EXPECT_EQ(listener.reason.key, "IDD_SCREEN_PORTAL_ENDED");
    EXPECT_EQ(source.unavailableReason(), listener.reason);
    EXPECT_EQ(source.availability(), platform::SourceAvailability::Unavailable);
    EXPECT_TRUE(source.composedImage({}).isEmpty());
    EXPECT_EQ(source.changedInLastGrab(), std::nullopt);
    EXPECT_EQ(brightPixels(taken), brightBefore);
    EXPECT_GE(source.framesDelivered(), source.framesTaken());
}

}  // namespace
