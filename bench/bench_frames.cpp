// Frames held in memory: append cost, packing cost, size and decode time for 1080p
// screencast-like content (static desktop and windows, a scrolling terminal, a clock,
// one window moving across the screen), for noise as the worst case, and for a second of
// ffmpeg's testsrc2 (the capture benchmark's video scene).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "ScreencastContent.h"
#include "recording/CompressedFrameList.h"

namespace {

using namespace benchcontent;

platform::Image noiseFrame(int i) {
    std::vector<std::uint8_t> pixels(kRawBytes);
    std::mt19937_64 random(i);
    for (std::size_t p = 0; p < pixels.size(); p += 8) {
        const std::uint64_t v = random() | 0xFF000000FF000000ull;
        std::memcpy(&pixels[p], &v, 8);
    }
    return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels));
}

platform::Image contentFrame(bool noise, int i) {
    return noise ? noiseFrame(i) : screencast().frame(i);
}

// Main-thread cost of append: the CPU column is the hand-over alone; the wall column adds the
// back-pressure of the bounded backlog, since frames come here far faster than 60 a second.
void BM_AppendMainThread(benchmark::State& state) {
    recording::CompressedFrameList list({.keyFrameInterval = int(state.range(0))});
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Image frame = screencast().frame(i++);
        state.ResumeTiming();
        list.append(frame);
    }
    list.waitUntilPacked();
}
BENCHMARK(BM_AppendMainThread)->Arg(8)->Unit(benchmark::kMicrosecond)->Iterations(300);

// One core's work to pack a frame (XOR with the previous frame and zstd level 1), and the bytes
// held per frame as a share of raw BGRA.
void BM_PackOneCore(benchmark::State& state) {
    const bool noise = state.range(1) != 0;
    recording::CompressedFrameList list(
        {.keyFrameInterval = int(state.range(0)), .workerThreads = 1});
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Image frame = contentFrame(noise, i++);
        state.ResumeTiming();
        list.append(frame);
        list.waitUntilPacked();
    }
    state.counters["held_%raw"] =
        100.0 * double(list.memoryUsed()) / (double(list.size()) * kRawBytes);
    state.counters["KB/frame"] = double(list.memoryUsed()) / 1024.0 / double(list.size());
}
BENCHMARK(BM_PackOneCore)
    ->ArgsProduct({{8, 16, 32}, {0}})
    ->Args({16, 1})
    ->ArgNames({"key", "noise"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

// The box around every pixel that differs, as the screen source's damage reports it.
recording::PixelRect changedBox(const platform::Image& a, const platform::Image& b) {
    int left = a.pixelWidth(), top = a.pixelHeight(), right = 0, bottom = 0;
    for (int y = 0; y < a.pixelHeight(); ++y) {
        const auto* rowA = reinterpret_cast<const std::uint32_t*>(a.row(y));
        const auto* rowB = reinterpret_cast<const std::uint32_t*>(b.row(y));
        for (int x = 0; x < a.pixelWidth(); ++x) {
            if (rowA[x] != rowB[x]) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return right > left ? recording::PixelRect{left, top, right - left, bottom - top}
                        : recording::PixelRect{};
}

// As the app packs a full-screen recording: each frame with the part that changed since the last.
void BM_PackOneCoreChangedPartOnly(benchmark::State& state) {
    recording::CompressedFrameList list(
        {.keyFrameInterval = int(state.range(0)), .workerThreads = 1});
    int i = 0;
    platform::Image previous;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Image frame = contentFrame(false, i++);
        std::optional<recording::CompressedFrameList::Change> change;
        if (!previous.isEmpty()) {
            change = recording::CompressedFrameList::Change{previous, changedBox(previous, frame)};
        }
        previous = frame;
        state.ResumeTiming();
        list.append(frame, change);
        list.waitUntilPacked();
    }
    state.counters["held_%raw"] =
        100.0 * double(list.memoryUsed()) / (double(list.size()) * kRawBytes);
    state.counters["KB/frame"] = double(list.memoryUsed()) / 1024.0 / double(list.size());
}
BENCHMARK(BM_PackOneCoreChangedPartOnly)
    ->Arg(8)
    ->ArgName("key")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

recording::CompressedFrameList& packedScreencast(int keyFrameInterval) {
    static std::vector<std::pair<int, std::unique_ptr<recording::CompressedFrameList>>> lists;
    for (auto& [key, list] : lists) {
        if (key == keyFrameInterval) {
            return *list;
        }
    }
    auto list = std::make_unique<recording::CompressedFrameList>(
        recording::CompressedFrameList::Options{.keyFrameInterval = keyFrameInterval});
    for (int i = 0; i < 240; ++i) {
        list->append(screencast().frame(i));
    }
    list->waitUntilPacked();
    lists.emplace_back(keyFrameInterval, std::move(list));
    return *lists.back().second;
}

// Playback in order: one delta per frame thanks to the decode cache.
void BM_DecodeSequential(benchmark::State& state) {
    auto& list = packedScreencast(int(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.frame(i).bits());
        i = (i + 1) % list.size();
    }
}
BENCHMARK(BM_DecodeSequential)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->ArgName("key")
    ->Unit(benchmark::kMillisecond);

// Jumps to random frames, as when a trim handle is dragged.
void BM_DecodeRandom(benchmark::State& state) {
    auto& list = packedScreencast(int(state.range(0)));
    std::mt19937 random(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.frame(random() % list.size()).bits());
    }
}
BENCHMARK(BM_DecodeRandom)->Arg(8)->Arg(16)->Arg(32)->ArgName("key")->Unit(benchmark::kMillisecond);

// The longest chain: the frame just before a key frame, with nothing useful cached (six such
// frames in turn, more than the decode cache holds).
void BM_DecodeWorstCase(benchmark::State& state) {
    const int key = int(state.range(0));
    auto& list = packedScreencast(key);
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t index = std::size_t((2 + turn % 6) * key - 1) % list.size();
        benchmark::DoNotOptimize(list.frame(index).bits());
        ++turn;
    }
}
BENCHMARK(BM_DecodeWorstCase)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->ArgName("key")
    ->Unit(benchmark::kMillisecond);

// A recording as the app holds it (default options): bytes held per frame over 20 s at 30 fps,
// for the screencast and for a still photo with a clock, with or without the changed part.
platform::Image sceneFrame(int scene, int i) {
    return scene == 0 ? screencast().frame(i) : photoScene().frame(i);
}

constexpr int kLongRecording = 600;

std::unique_ptr<recording::CompressedFrameList> recordScene(int scene, bool hinted) {
    auto list = std::make_unique<recording::CompressedFrameList>();
    platform::Image previous;
    for (int i = 0; i < kLongRecording; ++i) {
        const platform::Image frame = sceneFrame(scene, i);
        std::optional<recording::CompressedFrameList::Change> change;
        if (hinted && !previous.isEmpty()) {
            change = recording::CompressedFrameList::Change{previous, changedBox(previous, frame)};
        }
        previous = frame;
        list->append(frame, change);
    }
    list->waitUntilPacked();
    return list;
}

void BM_HeldPerFrame(benchmark::State& state) {
    std::unique_ptr<recording::CompressedFrameList> list;
    for (auto _ : state) {
        list = recordScene(int(state.range(0)), state.range(1) != 0);
    }
    state.counters["held_%raw"] =
        100.0 * double(list->memoryUsed()) / (double(list->size()) * kRawBytes);
    state.counters["KB/frame"] = double(list->memoryUsed()) / 1024.0 / double(list->size());
}
BENCHMARK(BM_HeldPerFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"photo", "hinted"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Random seeks in such a recording; max_ms is the slowest of them.
void BM_SeekRandomLong(benchmark::State& state) {
    static std::unique_ptr<recording::CompressedFrameList> lists[2][2];
    auto& list = lists[state.range(0)][state.range(1)];
    if (!list) {
        list = recordScene(int(state.range(0)), state.range(1) != 0);
    }
    std::mt19937 random(7);
    double slowest = 0;
    double slowestCpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        benchmark::DoNotOptimize(list->frame(random() % list->size()).bits());
        slowestCpu = std::max(slowestCpu, threadCpuMs() - cpuStart);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    state.counters["max_ms"] = slowest;
    // The same seek's own work, apart from time the machine gave to others meanwhile.
    state.counters["max_cpu_ms"] = slowestCpu;
}
BENCHMARK(BM_SeekRandomLong)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"photo", "hinted"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// Full motion: the still photo panning a pixel a frame, so every frame differs everywhere (as a
// full-screen video does). One core packs each frame; the argument is the zstd level of deltas
// (key frames stay at level 1), so the levels compare side by side in one run.
platform::Image pannedPhoto(int i) {
    const platform::Image photo = photoScene().frame(0);
    std::vector<std::uint8_t> pixels(kRawBytes);
    const int shift = i % kWidth;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* source = photo.row(y);
        std::uint8_t* row = pixels.data() + std::size_t(y) * kWidth * 4;
        std::memcpy(row, source + std::size_t(shift) * 4, std::size_t(kWidth - shift) * 4);
        std::memcpy(row + std::size_t(kWidth - shift) * 4, source, std::size_t(shift) * 4);
    }
    return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels));
}

void BM_PackFullMotion(benchmark::State& state) {
    recording::CompressedFrameList list(
        {.workerThreads = 1, .deltaCompressionLevel = int(state.range(0))});
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Image frame = pannedPhoto(i++);
        state.ResumeTiming();
        list.append(frame);
        list.waitUntilPacked();
    }
    state.counters["KB/frame"] = double(list.memoryUsed()) / 1024.0 / double(list.size());
}
BENCHMARK(BM_PackFullMotion)
    ->Arg(1)
    ->Arg(-1)
    ->Arg(-3)
    ->Arg(-5)
    ->Arg(-10)
    ->ArgName("delta_level")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

// A second of ffmpeg's testsrc2 at 1080p, the capture benchmark's video scene: most of the
// picture stays, but what moves is spread over the whole screen, so the grab's change box is
// all of it. Empty without ffmpeg.
const std::vector<platform::Image>& testVideo() {
    static const std::vector<platform::Image> frames = [] {
        std::vector<platform::Image> loaded;
        FILE* pipe = popen(
            "ffmpeg -nostdin -loglevel error -f lavfi -i testsrc2=s=1920x1080:r=60 "
            "-frames:v 60 -pix_fmt bgra -f rawvideo - 2>/dev/null",
            "r");
        if (!pipe) {
            return loaded;
        }
        for (;;) {
            std::vector<std::uint8_t> pixels(kRawBytes);
            if (std::fread(pixels.data(), 1, pixels.size(), pipe) != pixels.size()) {
                break;
            }
            loaded.push_back(
                platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(pixels)));
        }
        pclose(pipe);
        return loaded;
    }();
    return frames;
}

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The packing's CPU a frame (all threads) and the bytes held, with the change box the grab
// gives (the whole screen), as the app appends while recording the video.
void BM_PackVideoLoop(benchmark::State& state) {
    const std::vector<platform::Image>& video = testVideo();
    if (video.empty()) {
        state.SkipWithError("ffmpeg made no test video");
        return;
    }
    recording::CompressedFrameList list({.workerThreads = 1});
    std::size_t i = 0;
    platform::Image previous;
    double cpu = 0;
    for (auto _ : state) {
        const platform::Image& frame = video[i++ % video.size()];
        const double before = processCpuMs();
        if (previous.isEmpty()) {
            list.append(frame);
        } else {
            list.append(frame, recording::CompressedFrameList::Change{
                                   previous, {0, 0, frame.pixelWidth(), frame.pixelHeight()}});
        }
        list.waitUntilPacked();
        cpu += processCpuMs() - before;
        previous = frame;
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["KB/frame"] = double(list.memoryUsed()) / 1024.0 / double(list.size());
}
BENCHMARK(BM_PackVideoLoop)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace

BENCHMARK_MAIN();
