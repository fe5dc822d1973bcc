// PNG encoding of a 1080p screencast-like frame: the frame writer's settings against libpng's
// own defaults (level 6, adaptive choice among all filters).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framestore/PixelRows.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Painter {
    std::vector<std::uint8_t>& bgra;
    void fill(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = 255;
            }
        }
    }
};

// Lines of pseudo-glyphs: 7x11 cells of dark strokes on the window's light background, words
// of 2 to 9 letters, the look and entropy of text at small sizes.
void paintText(Painter& painter, int x0, int y0, int x1, int y1, std::uint32_t seed) {
    std::uint32_t state = seed;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int line = y0; line + 14 <= y1; line += 18) {
        int x = x0;
        while (x + 8 < x1) {
            int letters = 2 + static_cast<int>(next() >> 29);
            for (int i = 0; i < letters && x + 8 < x1; ++i, x += 8) {
                std::uint32_t shape = next();
                for (int gy = 0; gy < 11; ++gy) {
                    for (int gx = 0; gx < 7; ++gx) {
                        if ((shape >> ((gx + gy * 3) % 32)) & 1u && ((gx + gy) % 3 != 0)) {
                            std::uint8_t shade = static_cast<std::uint8_t>(40 + (next() >> 28) * 6);
                            painter.fill(x + gx, line + gy, x + gx + 1, line + gy + 1, shade, shade,
                                         shade);
                        }
                    }
                }
            }
            x += 6;
            if ((next() >> 28) == 0) {
                break;  // a short line
            }
        }
    }
}

platform::Image screencastFrame() {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(kWidth) * kHeight * 4);
    Painter painter{bgra};
    // Desktop: a diagonal gradient.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            painter.fill(x, y, x + 1, y + 1, static_cast<std::uint8_t>(20 + x * 60 / kWidth),
                         static_cast<std::uint8_t>(60 + (x + y) * 90 / (kWidth + kHeight)),
                         static_cast<std::uint8_t>(120 + y * 100 / kHeight));
        }
    }
    // Top panel and dock.
    painter.fill(0, 0, kWidth, 28, 30, 30, 34);
    paintText(painter, 12, 8, 400, 28, 7);
    painter.fill(0, kHeight - 56, kWidth, kHeight, 44, 44, 50);
    for (int i = 0; i < 12; ++i) {
        painter.fill(700 + i * 44, kHeight - 48, 736 + i * 44, kHeight - 12,
                     static_cast<std::uint8_t>(60 + i * 15), 120,
                     static_cast<std::uint8_t>(200 - i * 10));
    }
    // An editor window: title bar, sidebar, text.
    painter.fill(120, 80, 1320, 900, 250, 250, 250);
    painter.fill(120, 80, 1320, 112, 222, 222, 226);
    paintText(painter, 560, 90, 900, 110, 11);
    painter.fill(120, 112, 360, 900, 238, 238, 242);
    paintText(painter, 136, 128, 350, 890, 13);
    paintText(painter, 380, 128, 1300, 890, 17);
    // A terminal over it.
    painter.fill(1000, 400, 1800, 1000, 24, 24, 28);
    painter.fill(1000, 400, 1800, 430, 50, 50, 56);
    paintText(painter, 1012, 440, 1790, 990, 23);
    return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(bgra));
}

const platform::Image& frame() {
    static const platform::Image image = screencastFrame();
    return image;
}

void encodeWith(benchmark::State& state, framestore::PngSettings settings) {
    const framestore::PngEncoder encoder(settings);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = encoder.encode(frame());
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(png);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.counters["percent_of_raw"] = 100.0 * bytes / (kWidth * kHeight * 4.0);
}

void BM_Png_FrameWriter_Level1_Up(benchmark::State& state) {
    encodeWith(state, {});
}
void BM_Png_Level1_AllFilters(benchmark::State& state) {
    encodeWith(state, {.filter = framestore::PngFilter::Adaptive});
}
void BM_Png_Level6_Up(benchmark::State& state) {
    encodeWith(state, {.compressionLevel = 6});
}
void BM_Png_LibpngDefaults_Level6_AllFilters(benchmark::State& state) {
    encodeWith(state, {.compressionLevel = 6,
                       .filter = framestore::PngFilter::Adaptive,
                       .paletteWhenFewColours = false});
}

// The encoder's own share: the opacity scan and the row conversion, without libpng and zlib.
void BM_OpacityScanAndRgbRows(benchmark::State& state) {
    std::vector<std::uint8_t> row(kWidth * 3 + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(framestore::isOpaque(frame()));
        for (int y = 0; y < kHeight; ++y) {
            framestore::bgraRowToRgb(frame().row(y), kWidth, row.data());
            benchmark::ClobberMemory();
        }
    }
}

void BM_SaveImage_FrameWriter(benchmark::State& state) {
    std::string path = "/tmp/vantelo-bench-png-" + std::to_string(::getpid()) + ".png";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            framestore::saveImage(frame(), path, framestore::defaultPngEncoder()));
    }
    ::unlink(path.c_str());
}

BENCHMARK(BM_Png_FrameWriter_Level1_Up)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_Level1_AllFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_Level6_Up)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_LibpngDefaults_Level6_AllFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpacityScanAndRgbRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveImage_FrameWriter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
