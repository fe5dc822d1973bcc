// The save pass: 300 screencast frames of 1920 x 1080 held compressed, written as PNG files by
// the frame writer's pool. Run under `taskset -c 0,1` (bench/frame_writer_vs_ffmpeg.sh) for the
// two-core figure beside ffmpeg's own PNG encoder. With --raw-frames it writes the same frames
// as raw BGRA to stdout instead, for ffmpeg to encode.
//
// BM_FrameWriterPeakMemory writes 7680 x 4320 frames with 8 threads and reports the process's
// peak resident memory during the pass (MiB_peak, from VmHWM after resetting it) and what stays
// resident once the writer is gone and the decode cache released (MiB_after), both beyond the
// frame list itself.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "recording/CompressedFrameList.h"
#include "recording/FrameWriter.h"

namespace {

constexpr int kFrames = 300;

const recording::CompressedFrameList& frames() {
    static recording::CompressedFrameList* list = [] {
        auto* made = new recording::CompressedFrameList();
        for (int i = 0; i < kFrames; ++i) {
            made->append(benchcontent::screencast().frame(i));
        }
        made->waitUntilPacked();
        return made;
    }();
    return *list;
}

void BM_FrameWriter(benchmark::State& state) {
    const auto& list = frames();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vantelo-bench-writer-" + std::to_string(getpid()));
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        std::filesystem::create_directories(folder);
        recording::FrameWriter::Job job;
        job.count = kFrames;
        job.folder = folder.string();
        job.readFrame = [&list](std::size_t i) { return list.frame(i); };
        job.writeFrame = [](const platform::Image& image, const std::string& path) {
            return framestore::saveImage(image, path, framestore::defaultPngEncoder());
        };
        job.step = [](std::size_t, bool) {};
        recording::FrameWriter writer(std::move(job), static_cast<int>(state.range(0)));
        writer.waitUntilDone();
        state.PauseTiming();
        bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            bytes += entry.file_size();
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["KiB_per_file"] = double(bytes) / kFrames / 1024.0;
}
BENCHMARK(BM_FrameWriter)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A 7680 x 4320 frame: the 1080p screencast frame tiled four by four.
platform::Image tiledFrame(int i) {
    const platform::Image small = benchcontent::screencast().frame(i);
    const int w = small.pixelWidth() * 4;
    const int h = small.pixelHeight() * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    const std::size_t smallRow = static_cast<std::size_t>(small.pixelWidth()) * 4;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* source = small.row(y % small.pixelHeight());
        for (int tile = 0; tile < 4; ++tile) {
            std::memcpy(pixels.data() + (static_cast<std::size_t>(y) * w * 4) + tile * smallRow,
                        source, smallRow);
        }
    }
    return platform::Image::fromBgra(w, h, w * 4, std::move(pixels));
}

constexpr int kLargeFrames = 24;

recording::CompressedFrameList& largeFrames() {
    static recording::CompressedFrameList* list = [] {
        auto* made = new recording::CompressedFrameList();
        for (int i = 0; i < kLargeFrames; ++i) {
            made->append(tiledFrame(i * 5));
        }
        made->waitUntilPacked();
        return made;
    }();
    return *list;
}

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS"); 0 when it cannot be read.
double statusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stod(line.substr(prefix.size())) / 1024.0;
        }
    }
    return 0.0;
}

// Sets the peak (VmHWM) back to the current resident size.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_FrameWriterPeakMemory(benchmark::State& state) {
    auto& list = largeFrames();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vantelo-bench-writer-8k-" + std::to_string(getpid()));
    double before = 0, peak = 0, after = 0;
    for (auto _ : state) {
        std::filesystem::create_directories(folder);
        before = statusMiB("VmRSS");
        resetPeakMemory();
        {
            recording::FrameWriter::Job job;
            job.count = kLargeFrames;
            job.folder = folder.string();
            job.readFrame = [&list](std::size_t i) { return list.frame(i); };
            job.writeFrame = [](const platform::Image& image, const std::string& path) {
                return framestore::saveImage(image, path, framestore::defaultPngEncoder());
            };
            job.step = [](std::size_t, bool) {};
            recording::FrameWriter writer(std::move(job), static_cast<int>(state.range(0)));
            writer.waitUntilDone();
            state.counters["frames_in_flight"] = double(writer.mostFramesInFlight());
        }
        // As the app does once the pass is over.
        list.releaseDecodeCache();
        peak = statusMiB("VmHWM");
        after = statusMiB("VmRSS");
        std::filesystem::remove_all(folder);
    }
    state.SetItemsProcessed(state.iterations() * kLargeFrames);
    state.counters["MiB_peak"] = peak - before;
    state.counters["MiB_after"] = after - before;
}
BENCHMARK(BM_FrameWriterPeakMemory)
    ->Arg(8)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int writeRawFrames() {
    const auto& list = frames();
    for (int i = 0; i < kFrames; ++i) {
        const platform::Image image = list.frame(i);
        for (int y = 0; y < image.pixelHeight(); ++y) {
            const auto rowBytes = static_cast<std::size_t>(image.pixelWidth()) * 4;
            if (std::fwrite(image.row(y), 1, rowBytes, stdout) != rowBytes) {
                return 1;
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--raw-frames") {
        return writeRawFrames();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
