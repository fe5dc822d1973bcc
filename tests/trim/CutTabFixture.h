#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingModel.h"
#include "trim/PlayStateMachine.h"
#include "trim/ui/View_Cut_Preview.h"
#include "trim/ui/View_Cut_Range.h"

namespace testsupport {

// Frame i of the test recordings is one solid, opaque colour, distinct for every i.
inline QColor frameColour(int index) {
    return QColor((index * 23) % 256, 255 - (index * 41) % 256, (index * 71 + 40) % 256);
}

inline platform::Image solidFrame(int width, int height, QColor colour) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(colour.blue());
        pixels[i + 1] = static_cast<std::uint8_t>(colour.green());
        pixels[i + 2] = static_cast<std::uint8_t>(colour.red());
        pixels[i + 3] = 255;
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

// The index of the frame whose colour `colour` is, none for any other colour.
inline std::optional<int> frameOfColour(QColor colour, int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
        if (frameColour(i).rgb() == colour.rgb()) {
            return i;
        }
    }
    return std::nullopt;
}

// The main window on the Cut tab with a recording of solid frames in memory.
class CutTabTest : public ::testing::Test {
  protected:
    static constexpr int kFrames = 10;

    void SetUp() override {
        putRecording(kFrames, 160, 90);
        harness.writeFrameZero();
        app.window->resize(820, 620);
        app.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window));
        app.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.window));
        app.selectTabViewItemAtIndex(1);
        ASSERT_EQ(app.tabviewMain->currentIndex(), 1);
        // A slow rate keeps the real timer out of tests that tick by hand.
        app.recordingModel().set_u_Record_Current_FPS(1);
    }

    void putRecording(int frames, int width, int height) {
        app.recordingModel().array_Images().clear();
        for (int i = 0; i < frames; ++i) {
            app.recordingModel().array_Images().append(solidFrame(width, height, frameColour(i)));
        }
        app.recordingModel().array_Images().waitUntilPacked();
        app.recordingModel().set_u_Record_Current_Frame(static_cast<std::uint64_t>(frames));
    }

    // The frame the preview shows now, by the colour at its centre.
    std::optional<int> shownFrame() {
        const QImage image = app.viewCutPreview->grab().toImage();
        return frameOfColour(image.pixelColor(image.width() / 2, image.height() / 2), kFrames);
    }

    // The pointer position, in the range control's Qt coordinates, of `percent` of the preview.
    QPoint rangePointAt(double percent) {
        const int x = static_cast<int>(percent * app.viewCutPreview->width() / 100.0 + 0.5);
        return {x, app.viewCutRange->height() / 2};
    }

    // The percentage a drag to `point` stores: x × 100 / the preview's width, in single precision.
    float percentAt(QPoint point) {
        return static_cast<float>(point.x() * 100.0 / app.viewCutPreview->width());
    }

    // Presses at `from`, drags through `to` in steps and releases, with real mouse events.
    void drag(QPoint from, std::initializer_list<QPoint> to) {
        app.viewCutRange->grab();  // the hit test uses the rectangles of the last drawing
        QTest::mousePress(app.viewCutRange, Qt::LeftButton, {}, from);
        QPoint last = from;
        for (QPoint point : to) {
            QTest::mouseMove(app.viewCutRange, point);
            last = point;
        }
        QTest::mouseRelease(app.viewCutRange, Qt::LeftButton, {}, last);
    }

    trim::CutControlStates buttons() {
        return {app.btnCutPlay->isEnabled(), app.btnCutPause->isEnabled(),
                app.btnCutStop->isEnabled()};
    }
    trim::CutControlStates menuItems() {
        return {app.menuitemActionCutPlay->isEnabled(), app.menuitemActionCutPause->isEnabled(),
                app.menuitemActionCutStop->isEnabled()};
    }

    AppHarness harness;
    AppDelegate& app = harness.app();
};

}  // namespace testsupport
