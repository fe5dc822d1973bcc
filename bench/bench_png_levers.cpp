// The PNG encoder's levers on the frame writer's screencast frames (every tenth of the 300),
// one core: deflate level, the row filter, indexed colour for frames of at most 256 colours and
// its compressor (pal_screen: the one for screen content, pal_L: libdeflate at that level); and
// the level for frames of a photo, written as RGB. Each case reports its time a frame and KiB a
// file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ScreencastContent.h"
#include "framestore/ColourPalette.h"
#include "framestore/PngEncoder.h"

namespace {

using framestore::PngFilter;
using framestore::PngSettings;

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

// Frames of more than 256 colours: a photo on the desktop, written as RGB.
const std::vector<platform::Image>& photoFrames() {
    static const std::vector<platform::Image> list = [] {
        std::vector<platform::Image> made;
        for (int i = 0; i < 300; i += 30) {
            made.push_back(benchcontent::photoScene().frame(i));
        }
        return made;
    }();
    return list;
}

void encodePhotoFrames(benchmark::State& state, PngSettings settings) {
    const framestore::PngEncoder encoder(settings);
    const auto& list = photoFrames();  // made before the clock starts
    std::size_t bytes = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        for (const platform::Image& frame : list) {
            auto png = encoder.encode(frame);
            bytes += png ? png->size() : 0;
            ++count;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(count));
    state.counters["KiB_per_file"] = double(bytes) / count / 1024.0;
}

void encodeFrames(benchmark::State& state, PngSettings settings) {
    const framestore::PngEncoder encoder(settings);
    const auto& list = frames();  // made before the clock starts
    std::size_t bytes = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        for (const platform::Image& frame : list) {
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
    {"rgb_L1_up", {.paletteWhenFewColours = false}},
    {"rgb_L1_sub_filtered", {.filter = PngFilter::Sub, .paletteWhenFewColours = false}},
    {"rgb_L1_paeth_filtered", {.filter = PngFilter::Paeth, .paletteWhenFewColours = false}},
    {"rgb_L1_adaptive_filtered", {.filter = PngFilter::Adaptive, .paletteWhenFewColours = false}},
    {"rgb_L2_up_filtered", {.compressionLevel = 2, .paletteWhenFewColours = false}},
    {"rgb_L3_up", {.compressionLevel = 3, .paletteWhenFewColours = false}},
    {"rgb_L4_up", {.compressionLevel = 4, .paletteWhenFewColours = false}},
    {"pal_screen_none(default)", {}},
    {"pal_screen_sub", {.paletteFilter = PngFilter::Sub}},
    {"pal_screen_up", {.paletteFilter = PngFilter::Up}},
    {"pal_L2_sub", {.paletteFilter = PngFilter::Sub, .paletteScreenDeflate = false}},
    {"pal_L1_none_filtered",
     {.paletteFilter = PngFilter::None,
      .paletteCompressionLevel = 1,
      .paletteScreenDeflate = false}},
    {"pal_L1_up_filtered",
     {.paletteFilter = PngFilter::Up, .paletteCompressionLevel = 1, .paletteScreenDeflate = false}},
    {"pal_L1_sub_filtered",
     {.paletteFilter = PngFilter::Sub,
      .paletteCompressionLevel = 1,
      .paletteScreenDeflate = false}},
    {"pal_L2_none_filtered", {.paletteFilter = PngFilter::None, .paletteScreenDeflate = false}},
    {"pal_L3_sub_filtered",
     {.paletteFilter = PngFilter::Sub,
      .paletteCompressionLevel = 3,
      .paletteScreenDeflate = false}},
    {"pal_L4_sub",
     {.paletteFilter = PngFilter::Sub,
      .paletteCompressionLevel = 4,
      .paletteScreenDeflate = false}},
    {"pal_L6_sub",
     {.paletteFilter = PngFilter::Sub,
      .paletteCompressionLevel = 6,
      .paletteScreenDeflate = false}},
    {"pal_L2_adaptive", {.paletteFilter = PngFilter::Adaptive, .paletteScreenDeflate = false}},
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
    for (int level : {1, 2, 3, 4, 6}) {
        const PngSettings settings{.compressionLevel = level};
        benchmark::RegisterBenchmark(
            ("BM_PngPhoto/rgb_L" + std::to_string(level) + "_up").c_str(),
            [settings](benchmark::State& state) { encodePhotoFrames(state, settings); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
