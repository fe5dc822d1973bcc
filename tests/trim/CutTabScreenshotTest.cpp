#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "CutTabFixture.h"
#include "recording/RecordingModel.h"
#include "support/Wait.h"

namespace {

// A short recording of the real screen (a ticking clock under Xvfb), one frame per change; none
// where the platform cannot grab the screen.
// Fills `list` with frames of the real screen; false where the platform cannot grab it.
bool recordScreen(recording::CompressedFrameList& list, int frames) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->grabWindow(0).isNull()) {
        return false;
    }
    QImage last;
    for (int i = 0; i < frames; ++i) {
        QImage image;
        testsupport::waitUntil([&] {
            image = screen->grabWindow(0).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            return image != last;
        });
        last = image;
        std::vector<std::uint8_t> pixels(image.sizeInBytes());
        std::memcpy(pixels.data(), image.constBits(), pixels.size());
        list.append(platform::Image::fromBgra(image.width(), image.height(),
                                              static_cast<int>(image.bytesPerLine()),
                                              std::move(pixels)));
    }
    list.waitUntilPacked();
    return true;
}

// Keeps pictures of the Cut tab where a person looks at them: set VANTELO_SCREENSHOT_DIR.
TEST(CutTabScreenshot, HandlesMovedAndPlaybackPaused) {
    const QString folder = qEnvironmentVariable("VANTELO_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "VANTELO_SCREENSHOT_DIR is not set";
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    testsupport::AppHarness harness;
    AppDelegate& app = harness.app();
    app.window->hide();
    if (!recordScreen(app.recordingModel().array_Images(), 8)) {
        for (int i = 0; i < 8; ++i) {
            app.recordingModel().array_Images().append(
                testsupport::solidFrame(640, 360, testsupport::frameColour(i)));
        }
    }
    app.recordingModel().set_u_Record_Current_Frame(app.recordingModel().array_Images().size());
    app.recordingModel().set_u_Record_Current_FPS(1);
    harness.writeFrameZero();
    app.window->resize(900, 680);
    app.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window));
    app.selectTabViewItemAtIndex(1);

    auto at = [&](double percent) {
        return QPoint(static_cast<int>(percent * app.viewCutPreview->width() / 100.0),
                      app.viewCutRange->height() / 2);
    };
    View_Cut_Range* range = app.viewCutRange;
    range->grab();
    QTest::mousePress(range, Qt::LeftButton, {}, {2, range->height() / 2});
    QTest::mouseMove(range, at(20));
    QTest::mouseRelease(range, Qt::LeftButton, {}, at(20));
    range->grab();
    QTest::mousePress(range, Qt::LeftButton, {}, {range->width() - 2, range->height() / 2});
    QTest::mouseMove(range, at(80));
    QTest::mouseRelease(range, Qt::LeftButton, {}, at(80));
    range->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(app.window->grab().save(folder + QStringLiteral("/cut-tab-handles.png")));

    app.OnCutPlay(nullptr);
    app.TimerRefreshPlayRoutine();
    app.TimerRefreshPlayRoutine();
    app.OnCutPause(nullptr);
    EXPECT_TRUE(app.window->grab().save(folder + QStringLiteral("/cut-tab-paused.png")));
}

}  // namespace
