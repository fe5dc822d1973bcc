#pragma once

#include <QImage>
#include <cstdint>
#include <random>
#include <vector>

#include "app/AppHarness.h"
#include "platform/Image.h"
#include "platform/ScreenSource.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingController.h"
#include "recording/ui/View_Record_Preview.h"
#include "support/Wait.h"

namespace testsupport {

// One colour as the bytes B, G, R, A.
struct Bgra {
    std::uint8_t b = 0, g = 0, r = 0, a = 255;
};

inline platform::Image solidImage(int width, int height, Bgra colour) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.b;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.r;
        pixels[i + 3] = colour.a;
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

// Incompressible pixels, so a frame list holds them at full size.
inline platform::Image noiseImage(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const std::uint32_t value = random();
        pixels[i] = static_cast<std::uint8_t>(value);
        pixels[i + 1] = static_cast<std::uint8_t>(value >> 8);
        pixels[i + 2] = static_cast<std::uint8_t>(value >> 16);
        pixels[i + 3] = 255;
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

inline platform::WindowInfo windowInfo(std::uint64_t number, const std::string& owner,
                                       std::int64_t pid, int sharingState = 1) {
    platform::WindowInfo info;
    info.number = number;
    info.ownerName = owner;
    info.ownerPid = pid;
    info.bounds = {10, 20, 300, 200};
    info.sharingState = sharingState;
    return info;
}

// A launched app whose timers are stopped, so each capture tick is the test's own.
struct RecordingHarness {
    RecordingHarness() : harness(AppHarness::Options{.launch = false}) {}

    AppDelegate& app() { return harness.app(); }
    platform::ScriptedScreenSource& screen() { return harness.screen; }

    void launch() {
        harness.launch();
        app().timerVideoRefresh->invalidate();
        app().timerdebug1Second->invalidate();
        // Ticks come far apart on this clock, so no drawing is deferred unless a test says so.
        app().recording().previewClock = [at = std::chrono::steady_clock::time_point{}]() mutable {
            return at += std::chrono::seconds(1);
        };
        // The first show's expose drawing comes and goes before the test's own ticks.
        waitUntil([this] { return app().viewRecordPreview->drawings() > 0; });
    }

    // One capture tick and the drawing it asks for.
    bool tick() {
        app().TimerRefreshVideoRoutine();
        return waitUntil([this] { return !app().recording().frameDue.isDue(); });
    }

    AppHarness harness;
};

inline Bgra pixelOf(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qBlue(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qAlpha(rgb))};
}

inline bool operator==(const Bgra& a, const Bgra& b) {
    return a.b == b.b && a.g == b.g && a.r == b.r && a.a == b.a;
}

}  // namespace testsupport
