// The PNG encoder's levers on the frame writer's screencast frames (every tenth of the 300),
// one core: zlib level and strategy, the row filter, indexed colour for frames of at most 256
// colours, zlib's memory level and window. Each case reports its time a frame and KiB a file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "framestore/ColourPalette.h"
#include "framestore/PngEncoder.h"

namespace {

using framestore::PngFilter;
using framestore::PngSettings;
using framestore::ZlibStrategy;

const std::vector<platform::Image>& frames() {
    static const std::vector<platform::Image> list = [] {
        std::vector<platform::Image> made;
        for (int i = 0; i < 300; i += 10) {
            made.push_back(benchcontent::screencast().frame(i));
        }
        return made;
    }();
    return list;
}

void encodeFrames(benchmark::State& state, PngSettings settings) {
    const framestore::PngEncoder encoder(settings);
    std::size_t bytes = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        for (const platform::Image& frame : frames()) {
            auto png = encoder.encode(frame);
            bytes += png ? png->size() : 0;
            ++count;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(count));
    state.counters["KiB_per_file"] = double(bytes) / count / 1024.0;
}

void BM_ColoursIndexed(benchmark::State& state) {
    framestore::ColourPalette palette;
    std::size_t indexed = 0;
    std::size_t colours = 0;
    for (auto _ : state) {
        indexed = 0;
        colours = 0;
        for (const platform::Image& frame : frames()) {
            if (framestore::indexColours(frame, palette)) {
                ++indexed;
                colours += palette.size;
            }
        }
    }
    state.counters["frames_indexed_pct"] = 100.0 * indexed / frames().size();
    state.counters["mean_colours"] = indexed ? double(colours) / indexed : 0.0;
}
BENCHMARK(BM_ColoursIndexed)->Unit(benchmark::kMillisecond);

struct Lever {
    const char* name;
    PngSettings settings;
};

const Lever kLevers[] = {
    {"rgb_L1_up_filtered(before)", {.paletteWhenFewColours = false}},
    {"rgb_L1_up_default", {.strategy = ZlibStrategy::Default, .paletteWhenFewColours = false}},
    {"rgb_L1_up_rle", {.strategy = ZlibStrategy::Rle, .paletteWhenFewColours = false}},
    {"rgb_L1_sub_filtered", {.filter = PngFilter::Sub, .paletteWhenFewColours = false}},
    {"rgb_L1_paeth_filtered", {.filter = PngFilter::Paeth, .paletteWhenFewColours = false}},
    {"rgb_L1_adaptive_filtered", {.filter = PngFilter::Adaptive, .paletteWhenFewColours = false}},
    {"rgb_L2_up_filtered", {.compressionLevel = 2, .paletteWhenFewColours = false}},
    {"rgb_L1_up_mem9", {.paletteWhenFewColours = false, .memLevel = 9}},
    {"rgb_L1_up_window12", {.paletteWhenFewColours = false, .windowBits = 12}},
    {"pal_L2_sub_filtered(after)", {}},
    {"pal_L1_none_filtered", {.paletteFilter = PngFilter::None, .paletteCompressionLevel = 1}},
    {"pal_L1_none_default",
     {.strategy = ZlibStrategy::Default,
      .paletteFilter = PngFilter::None,
      .paletteCompressionLevel = 1}},
    {"pal_L1_none_rle",
     {.strategy = ZlibStrategy::Rle,
      .paletteFilter = PngFilter::None,
      .paletteCompressionLevel = 1}},
    {"pal_L1_up_filtered", {.paletteFilter = PngFilter::Up, .paletteCompressionLevel = 1}},
    {"pal_L1_sub_filtered", {.paletteFilter = PngFilter::Sub, .paletteCompressionLevel = 1}},
    {"pal_L2_none_filtered", {.paletteFilter = PngFilter::None}},
    {"pal_L3_sub_filtered", {.paletteCompressionLevel = 3}},
    {"pal_L2_sub_default", {.strategy = ZlibStrategy::Default}},
    {"pal_L2_adaptive", {.paletteFilter = PngFilter::Adaptive}},
    {"ffmpeg_like_L6_adaptive",
     {.compressionLevel = 6, .filter = PngFilter::Adaptive, .paletteWhenFewColours = false}},
};

const bool registered = [] {
    for (const Lever& lever : kLevers) {
        benchmark::RegisterBenchmark(
            (std::string("BM_Png/") + lever.name).c_str(),
            [settings = lever.settings](benchmark::State& state) { encodeFrames(state, settings); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
