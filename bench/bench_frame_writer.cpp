// The save pass: 300 screencast frames of 1920 x 1080 held compressed, written as PNG files by
// the frame writer's pool. Run under `taskset -c 0,1` (bench/frame_writer_vs_ffmpeg.sh) for the
// two-core figure beside ffmpeg's own PNG encoder. With --raw-frames it writes the same frames
// as raw BGRA to stdout instead, for ffmpeg to encode.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
