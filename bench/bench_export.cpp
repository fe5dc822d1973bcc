// Figures for the export's own work beside the encoders: the frame copies and the progress parse.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "export/ExportCopies.h"
#include "export/ExportPaths.h"
#include "export/GifExportPlan.h"
#include "export/ProgressParser.h"
#include "framestore/FrameFiles.h"

namespace {

namespace fs = std::filesystem;

// 300 frame files of about a 1080p screencast PNG's size, made once.
const fs::path& frameStore() {
    static fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "vantelo-bench-XXXXXX").string();
        fs::path made = mkdtemp(pattern.data());
        fs::create_directories(made / "frames");
        std::string content(600 * 1024, '\x5a');
        for (int n = 0; n < 300; ++n) {
            std::ofstream(framestore::frameFilePath((made / "frames").string(), n),
                          std::ios::binary)
                << content;
        }
        return made;
    }();
    static struct Cleanup {
        ~Cleanup() { fs::remove_all(root); }
    } cleanup;
    return root;
}

void copyFrames(benchmark::State& state, bool link) {
    const fs::path& root = frameStore();
    std::vector<std::uint64_t> numbers(300);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"export", "palette"}) {
            fs::remove_all(root / name);
            fs::create_directories(root / name);
        }
        state.ResumeTiming();
        const std::string frames = (root / "frames").string();
        const std::string exportFolder = (root / "export").string();
        const std::string palette = (root / "palette").string();
        if (link) {
            exporting::copyExportFrames(numbers, frames, exportFolder, palette, {});
            continue;
        }
        // What plain copies would cost instead of the app's links.
        for (std::uint64_t k = 0; k < 300; ++k) {
            const std::string source = framestore::frameFilePath(frames, k);
            fs::copy_file(source, exporting::exportImagePath(exportFolder, k));
            if (k < exporting::kPaletteSampleFrames) {
                fs::copy_file(source, exporting::exportImagePath(palette, k));
            }
        }
    }
}

void BM_GifFrameCopies300_Linked(benchmark::State& state) {
    copyFrames(state, true);
}
void BM_GifFrameCopies300_Copied(benchmark::State& state) {
    copyFrames(state, false);
}
BENCHMARK(BM_GifFrameCopies300_Linked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifFrameCopies300_Copied)->Unit(benchmark::kMillisecond);

void BM_ProgressChunk(benchmark::State& state) {
    std::string chunk =
        "frame=  120 fps= 30 q=-0.0 size=    1024kB time=00:00:04.00 bitrate=2097.2kbits/s "
        "speed=1.01x    \r";
    for (auto _ : state) {
        benchmark::DoNotOptimize(exporting::progressSecondsFromChunk(chunk));
    }
}
BENCHMARK(BM_ProgressChunk);

}  // namespace

BENCHMARK_MAIN();
