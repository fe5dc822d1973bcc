// The Cut tab's filmstrip over a 10,000-frame 1920 x 1080 recording held in a
// CompressedFrameList: the main thread's time to paint the strip (1280 px wide) into an offscreen
// image while it scrolls, with the thumbnails already made (warm) and with an empty cache that
// the workers fill behind the scroll (cold). A display at 60 Hz leaves 16.7 ms a frame; the
// target is 4 ms. main_ms is the main thread's CPU time per paint, the drain of arrived
// thumbnails included.
// Run on two cores: taskset -c 0,1 build/bench/bench_filmstrip

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "recording/CompressedFrameList.h"
#include "trim/Timeline.h"
#include "trim/ui/FilmstripFrames.h"
#include "trim/ui/FilmstripView.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::uint64_t kFrames = 10000;
constexpr int kStripWidth = 1280;
// A smooth scroll at 60 Hz: 8 px a frame is 480 px a second.
constexpr double kScrollStep = 8.0;

void fill(std::vector<std::uint8_t>& pixels, int x0, int y0, int w, int h, std::uint32_t bgra) {
    for (int y = std::max(y0, 0); y < std::min(y0 + h, kHeight); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x) {
            std::memcpy(&pixels[(std::size_t(y) * kWidth + x) * 4], &bgra, 4);
        }
    }
}

// A desktop with a window that moves 6 px a frame and changes colour: every frame differs.
const recording::CompressedFrameList& recordingInMemory() {
    static const auto list = [] {
        auto frames = std::make_unique<recording::CompressedFrameList>();
        std::vector<std::uint8_t> desktop(std::size_t(kWidth) * kHeight * 4);
        fill(desktop, 0, 0, kWidth, kHeight, 0xff2d4f6e);
        for (int line = 0; line < 60; ++line) {
            fill(desktop, 60, 40 + line * 16, 900 - (line * 37) % 400, 6, 0xffd0d0d0);
        }
        platform::Image previous;
        recording::PixelRect previousBox{0, 0, 0, 0};
        for (std::uint64_t i = 0; i < kFrames; ++i) {
            std::vector<std::uint8_t> pixels = desktop;
            const int x = static_cast<int>(i * 6 % (kWidth - 400));
            const int y = 300 + static_cast<int>(i / 253 % 5) * 100;
            fill(pixels, x, y, 400, 300, 0xff000000 | static_cast<std::uint32_t>(i * 2654435761u));
            const recording::PixelRect box{x, y, 400, 300};
            platform::Image frame =
                platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels));
            if (previous.isEmpty()) {
                frames->append(frame);
            } else {
                const int left = std::min(box.x, previousBox.x);
                const int top = std::min(box.y, previousBox.y);
                const int right = std::max(box.x + box.width, previousBox.x + previousBox.width);
                const int bottom = std::max(box.y + box.height, previousBox.y + previousBox.height);
                frames->append(frame, recording::FrameChange{
                                          previous, {left, top, right - left, bottom - top}});
            }
            previous = frame;
            previousBox = box;
        }
        frames->waitUntilPacked();
        return frames;
    }();
    return *list;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Strip {
    trim::Timeline timeline{
        {.frameCount = [] { return kFrames; }, .fps = [] { return std::uint64_t{30}; }}};
    FilmstripView view{
        timeline, [] { return trim::filmstripFrameReader(recordingInMemory(), {}); }, {}};
    QImage target;

    Strip() {
        view.resize(kStripWidth, view.sizeHint().height());
        target = QImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    }
    // The strip's count of cells drawn without their thumbnail, at this scroll position.
    std::uint64_t missing() {
        const trim::FilmstripLayout layout = view.layout();
        const trim::TimelineRange visible = trim::visibleFilmstripFrames(layout, view.scroll());
        std::uint64_t count = 0;
        for (std::uint64_t p = visible.first; p < visible.end; ++p) {
            count += view.cache().contains({p, static_cast<int>(layout.cellHeight)}) ? 0 : 1;
        }
        return count;
    }
    void paint() {
        view.drainThumbnails();
        QPainter painter(&target);
        view.drawStrip(painter);
    }
};

// Scrolls through `span` pixels and back, one step a paint.
double nextScroll(double scroll, double span, double& direction) {
    scroll += direction * kScrollStep;
    if (scroll > span || scroll < 0) {
        direction = -direction;
        scroll += 2 * direction * kScrollStep;
    }
    return scroll;
}

void BM_FilmstripPaintWarm(benchmark::State& state) {
    Strip strip;
    // Every thumbnail of the stretch scrolled over made first.
    const double span = 200 * strip.view.layout().pitch();
    for (double scroll = 0; scroll <= span + kStripWidth; scroll += kStripWidth / 2.0) {
        strip.view.setScroll(scroll);
        do {
            strip.paint();
            QCoreApplication::processEvents();
        } while (strip.missing() > 0);
    }
    double scroll = 0;
    double direction = 1;
    std::uint64_t placeholders = 0;
    const double cpuBefore = threadCpuMs();
    for (auto _ : state) {
        scroll = nextScroll(scroll, span, direction);
        strip.view.setScroll(scroll);
        placeholders += strip.missing();
        strip.paint();
        benchmark::ClobberMemory();
    }
    state.counters["main_ms"] =
        benchmark::Counter((threadCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
    state.counters["placeholders"] = static_cast<double>(placeholders);
}
BENCHMARK(BM_FilmstripPaintWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// From an empty cache, scrolling on through the recording at the display's rate (a paint every
// 16.7 ms; the wait between paints is not counted): the workers make what comes into view while
// the paints go on. `speed` is the steps a paint (1: 480 px/s, 8: a fling of 3,840 px/s);
// placeholders is the share of cells drawn before their thumbnail was there.
void BM_FilmstripPaintCold(benchmark::State& state) {
    Strip strip;
    const double step = kScrollStep * static_cast<double>(state.range(0));
    double scroll = 0;
    std::uint64_t placeholders = 0;
    std::uint64_t cells = 0;
    double mainMs = 0;
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The display's next frame; thumbnails that arrived meanwhile wait as queued calls.
        due += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(due);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        QCoreApplication::processEvents();
        scroll += step;
        if (scroll > trim::filmstripMaxScroll(strip.view.layout())) {
            scroll = 0;
        }
        strip.view.setScroll(scroll);
        strip.paint();
        benchmark::ClobberMemory();
        mainMs += threadCpuMs() - cpuStart;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        placeholders += strip.missing();
        const trim::TimelineRange visible =
            trim::visibleFilmstripFrames(strip.view.layout(), strip.view.scroll());
        cells += visible.end - visible.first;
    }
    state.counters["main_ms"] = mainMs / static_cast<double>(state.iterations());
    state.counters["placeholders"] =
        static_cast<double>(placeholders) / static_cast<double>(std::max<std::uint64_t>(cells, 1));
    state.counters["thumbnails_made"] = static_cast<double>(strip.view.loader().made());
}
BENCHMARK(BM_FilmstripPaintCold)
    ->Arg(1)
    ->Arg(8)
    ->ArgName("speed")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A jump to a place never shown (the scroll bar dragged far): every cell a placeholder.
void BM_FilmstripPaintJump(benchmark::State& state) {
    Strip strip;
    const double max = trim::filmstripMaxScroll(strip.view.layout());
    std::uint64_t i = 0;
    const double cpuBefore = threadCpuMs();
    for (auto _ : state) {
        i = (i * 7919 + 104729) % 10007;
        strip.view.setScroll(max * static_cast<double>(i) / 10007.0);
        strip.paint();
        benchmark::ClobberMemory();
    }
    state.counters["main_ms"] =
        benchmark::Counter((threadCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FilmstripPaintJump)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    recordingInMemory();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
