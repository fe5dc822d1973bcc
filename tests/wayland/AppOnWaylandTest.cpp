// The whole app on Qt's Wayland platform in the session of with-wayland-session.sh, recording
// through the real portal: the window hidden while recording, the frames of the terminal, and
// both exports of them.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "app/AppHarness.h"
#include "app/ui/MainWindow.h"
#include "platform/wayland/PortalScreenSource.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"
#include "support/Tools.h"
#include "support/Wait.h"
#include "trim/Timeline.h"

namespace {

using testsupport::waitUntil;

constexpr int kShareTimeoutMs = 20000;

// Pixels as bright as the terminal's text; its background is dark, the app's window light.
int brightPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 150) {
                ++count;
            }
        }
    }
    return count;
}

TEST(AppOnWayland, RecordsTheTerminalWithTheWindowHiddenAndExportsBothFormats) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        GTEST_SKIP() << "needs Qt's Wayland platform, not "
                     << qPrintable(QGuiApplication::platformName());
    }
    for (const char* tool : {"ffmpeg", "ffprobe", "img2webp", "webpmux"}) {
        if (testsupport::systemTool(tool).empty()) {
            GTEST_SKIP() << tool << " not installed";
        }
    }
    std::string kept;
    platform::PortalScreenSource source(
        {true, "", [&](const std::string& token) { kept = token; }});
    testsupport::AppHarness h(testsupport::AppHarness::Options{.screenSource = &source});
    AppDelegate& app = h.app();
    app.sffmpegPath = QString::fromStdString(testsupport::systemTool("ffmpeg"));
    app.simg2webpPath = QString::fromStdString(testsupport::systemTool("img2webp"));
    ASSERT_TRUE(waitUntil([&] { return app.btnRecordRecord->isEnabled(); }, kShareTimeoutMs))
        << app.recording().captureUnavailableReason.toStdString();
    EXPECT_FALSE(kept.empty());

    app.OnRecordRecord(nullptr);
    EXPECT_FALSE(app.window->isVisible());
    ASSERT_TRUE(waitUntil([&] { return app.recordingModel().recordState().isCapturing(); }, 5000));
    QElapsedTimer recorded;
    recorded.start();
    // The recording's length, not a wait for something to happen.
    waitUntil([] { return false; }, 3000);
    app.OnRecordStop(nullptr);
    const double seconds = static_cast<double>(recorded.elapsed()) / 1000.0;
    ASSERT_TRUE(
        waitUntil([&] { return !app.recordingModel().recordState().savePassRunning(); }, 20000));
    EXPECT_TRUE(app.window->isVisible());

    const std::size_t frames = app.recordingModel().array_Images().size();
    const double ticks = seconds * 5.0;
    EXPECT_GE(static_cast<double>(frames), 0.9 * ticks)
        << frames << " frames in " << seconds << " s";
    EXPECT_LE(static_cast<double>(frames), 1.1 * ticks)
        << frames << " frames in " << seconds << " s";
    for (std::size_t n : {std::size_t{0}, frames / 2, frames - 1}) {
        QImage frame(app.framePath(n));
        ASSERT_FALSE(frame.isNull()) << n;
        EXPECT_EQ(frame.size(), QSize(1920, 1080));
        const int bright = brightPixels(frame.scaled(480, 270));
        EXPECT_GT(bright, 20) << "frame " << n << ": the terminal's text";
        EXPECT_LT(bright, 480 * 270 / 10) << "frame " << n << ": not the app's light window";
    }

    app.timeline().setSelection({0, frames});
    app.textGIFWidth->setText(QStringLiteral("1920"));
    app.textGIFHeigth->setText(QStringLiteral("1080"));
    app.txtWebPLoops->setText(QStringLiteral("0"));
    const std::string gif = (h.root / "terminal.gif").string();
    h.dialogs.savePanelAnswers.push_back(QString::fromStdString(gif));
    app.OnGIFExport(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !h.dialogs.alerts.empty(); }, 120000));
    EXPECT_EQ(h.dialogs.alerts.back().message, "IDD_SUCCESS")
        << h.dialogs.alerts.back().informativeText.toStdString();
    EXPECT_EQ(testsupport::probeVideo(gif), "1920x1080x" + std::to_string(frames));

    h.dialogs.alerts.clear();
    const std::string webp = (h.root / "terminal.webp").string();
    h.dialogs.savePanelAnswers.push_back(QString::fromStdString(webp));
    app.Generate_WebP(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !h.dialogs.alerts.empty(); }, 120000));
    EXPECT_EQ(h.dialogs.alerts.back().message, "IDD_SUCCESS")
        << h.dialogs.alerts.back().informativeText.toStdString();
    QProcess mux;
    mux.start(QString::fromStdString(testsupport::systemTool("webpmux")),
              {QStringLiteral("-info"), QString::fromStdString(webp)});
    ASSERT_TRUE(mux.waitForFinished(60000));
    const std::string info = mux.readAllStandardOutput().toStdString();
    EXPECT_NE(info.find("Canvas size: 1920 x 1080"), std::string::npos) << info;
    EXPECT_NE(info.find("Number of frames: " + std::to_string(frames)), std::string::npos) << info;
}

}  // namespace
