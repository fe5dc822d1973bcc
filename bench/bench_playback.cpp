// Playback on the Cut tab: per-frame cost of a 1920 x 1080 recording held in a
// CompressedFrameList, shown in an 800 x 450 preview. Decode, wrap as a QImage without a copy and
// draw fitted with QPainter, with smooth scaling off and on; then the same with the decode done
// ahead on a worker, as the cut preview does. 60 fps needs 16.7 ms a frame.
// Run on two cores: taskset -c 0,1 build/bench/bench_playback

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "ScreencastContent.h"
#include "recording/BestFitFrame.h"
#include "recording/CompressedFrameList.h"
#include "trim/FramePrefetcher.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 48;

void fill(std::vector<std::uint8_t>& pixels, int x0, int y0, int w, int h, std::uint32_t bgra) {
    for (int y = std::max(y0, 0); y < std::min(y0 + h, kHeight); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x) {
            std::memcpy(&pixels[(std::size_t(y) * kWidth + x) * 4], &bgra, 4);
        }
    }
}

// A desktop with text-like marks and one window moving 12 px a frame, like a screencast.
const recording::CompressedFrameList& recordingInMemory() {
    static const auto list = [] {
        auto frames = std::make_unique<recording::CompressedFrameList>();
        std::vector<std::uint8_t> desktop(std::size_t(kWidth) * kHeight * 4);
        fill(desktop, 0, 0, kWidth, kHeight, 0xff2d4f6e);
        std::mt19937 random(7);
        for (int line = 0; line < 120; ++line) {
            for (int glyph = 0; glyph < 90; ++glyph) {
                if (random() % 5) {
                    fill(desktop, 40 + glyph * 9, 30 + line * 8, 6, 5, 0xffd0d0d0);
                }
            }
        }
        for (int i = 0; i < kFrames; ++i) {
            std::vector<std::uint8_t> pixels = desktop;
            fill(pixels, 200 + i * 12, 300, 640, 400, 0xfff0f0f0);
            fill(pixels, 200 + i * 12, 300, 640, 28, 0xff3060a0);
            frames->append(
                platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels)));
        }
        frames->waitUntilPacked();
        return frames;
    }();
    return *list;
}

QImage wrap(const platform::Image& frame) {
    return QImage(frame.bits(), frame.pixelWidth(), frame.pixelHeight(), frame.stride(),
                  QImage::Format_ARGB32_Premultiplied);
}

void drawFitted(QImage& preview, const platform::Image& frame, bool smooth) {
    const platform::RectF fit = recording::return_Best_Fit_Frame(
        frame.size(), {double(preview.width()), double(preview.height())});
    QPainter painter(&preview);
    painter.fillRect(preview.rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRectF(fit.x, preview.height() - fit.y - fit.height, fit.width, fit.height),
                      wrap(frame));
}

QImage previewTarget() {
    return QImage(800, 450, QImage::Format_ARGB32_Premultiplied);
}

void BM_Decode(benchmark::State& state) {
    const auto& list = recordingInMemory();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.frame(i).bits());
        i = (i + 1) % kFrames;
    }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// A 3840 x 2160 screencast: four 1080p screencasts side by side, each at another moment.
const recording::CompressedFrameList& recording4K() {
    static const auto list = [] {
        auto frames = std::make_unique<recording::CompressedFrameList>();
        constexpr int kWide = 2 * benchcontent::kWidth;
        constexpr int kTall = 2 * benchcontent::kHeight;
        for (int i = 0; i < kFrames; ++i) {
            std::vector<std::uint8_t> pixels(std::size_t(kWide) * kTall * 4);
            for (int quarter = 0; quarter < 4; ++quarter) {
                const platform::Image part = benchcontent::screencast().frame(i + quarter * 60);
                const int left = quarter % 2 * benchcontent::kWidth;
                const int top = quarter / 2 * benchcontent::kHeight;
                for (int y = 0; y < benchcontent::kHeight; ++y) {
                    std::memcpy(&pixels[(std::size_t(top + y) * kWide + left) * 4], part.row(y),
                                std::size_t(benchcontent::kWidth) * 4);
                }
            }
            frames->append(platform::Image::fromBgra(kWide, kTall, kWide * 4, std::move(pixels)));
        }
        frames->waitUntilPacked();
        return frames;
    }();
    return *list;
}

// Playback order at 4K: one delta a frame from the frame before.
void BM_Decode4K(benchmark::State& state) {
    const auto& list = recording4K();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.frame(i).bits());
        i = (i + 1) % kFrames;
    }
}
BENCHMARK(BM_Decode4K)->Unit(benchmark::kMillisecond);

// The same while the frame before is still shown, as the cut preview holds it during the decode.
void BM_Decode4KWhileShowing(benchmark::State& state) {
    const auto& list = recording4K();
    std::size_t i = 0;
    platform::Image shown;
    for (auto _ : state) {
        platform::Image next = list.frame(i);
        benchmark::DoNotOptimize(next.bits());
        shown = std::move(next);
        i = (i + 1) % kFrames;
    }
}
BENCHMARK(BM_Decode4KWhileShowing)->Unit(benchmark::kMillisecond);

// Only the paint: the frame is already decoded.
void BM_Draw(benchmark::State& state) {
    const platform::Image frame = recordingInMemory().frame(3);
    QImage preview = previewTarget();
    for (auto _ : state) {
        drawFitted(preview, frame, state.range(0) != 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Draw)->Arg(0)->Arg(1)->ArgName("smooth")->Unit(benchmark::kMillisecond);

// Decode, wrap and draw one after the other on one thread.
void BM_DecodeAndDraw(benchmark::State& state) {
    const auto& list = recordingInMemory();
    QImage preview = previewTarget();
    std::size_t i = 0;
    for (auto _ : state) {
        drawFitted(preview, list.frame(i), state.range(0) != 0);
        benchmark::ClobberMemory();
        i = (i + 1) % kFrames;
    }
}
BENCHMARK(BM_DecodeAndDraw)->Arg(0)->Arg(1)->ArgName("smooth")->Unit(benchmark::kMillisecond);

// The cut preview's way: the paint takes the frame decoded ahead and asks for the next one, so
// the decode of frame i + 1 overlaps the draw of frame i. The time is the main thread's per frame.
void BM_PrefetchedPlayback(benchmark::State& state) {
    const auto& list = recordingInMemory();
    trim::FramePrefetcher prefetcher;
    QImage preview = previewTarget();
    std::size_t i = 0;
    for (auto _ : state) {
        const platform::Image frame = prefetcher.take(list, i);
        i = (i + 1) % kFrames;
        prefetcher.prefetch(list, i);
        drawFitted(preview, frame, state.range(0) != 0);
        benchmark::ClobberMemory();
    }
    state.counters["taken_ahead"] = double(prefetcher.framesTakenAhead());
}
BENCHMARK(BM_PrefetchedPlayback)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("smooth")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
