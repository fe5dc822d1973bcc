#pragma once

// Screencast-like 1080p frames for the benchmarks: a desktop with two text windows, a terminal
// that scrolls, a clock and a window dragged across the screen.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/Image.h"

namespace benchcontent {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kRawBytes = std::size_t(kWidth) * kHeight * 4;

struct Canvas {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;

    Canvas(int w, int h, std::uint32_t colour)
        : width(w), height(h), pixels(std::size_t(w) * h * 4) {
        fill(0, 0, w, h, colour);
    }
    std::uint8_t* at(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
    void fill(int x0, int y0, int w, int h, std::uint32_t bgra) {
        for (int y = std::max(y0, 0); y < std::min(y0 + h, height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x0 + w, width); ++x) {
                std::memcpy(at(x, y), &bgra, 4);
            }
        }
    }
    // Glyph-like marks of two grey levels on a line, like anti-aliased text.
    void text(int x0, int y0, int glyphs, std::uint32_t ink, std::mt19937& random) {
        for (int g = 0; g < glyphs; ++g) {
            if (random() % 6 == 0) {
                continue;  // a space
            }
            const std::uint32_t shape = random();
            for (int bit = 0; bit < 30; ++bit) {
                if (shape >> bit & 1) {
                    fill(x0 + g * 8 + bit % 5, y0 + bit / 5 * 2, 1, 2,
                         bit % 3 ? ink : ink | 0x00404040);
                }
            }
        }
    }
    void blit(const Canvas& sprite, int x0, int y0) {
        for (int y = 0; y < sprite.height; ++y) {
            if (y0 + y < 0 || y0 + y >= height) {
                continue;
            }
            const int from = std::max(0, -x0);
            const int to = std::min(sprite.width, width - x0);
            if (to > from) {
                std::memcpy(at(x0 + from, y0 + y),
                            &sprite.pixels[(std::size_t(y) * sprite.width + from) * 4],
                            std::size_t(to - from) * 4);
            }
        }
    }
};

inline Canvas makeWindow(int w, int h, std::uint32_t background, std::uint32_t ink, int seed) {
    std::mt19937 random(seed);
    Canvas window(w, h, background);
    window.fill(0, 0, w, 24, 0xFF3A3F46);
    window.text(8, 6, 20, 0xFFE0E0E0, random);
    for (int y = 36; y + 14 < h; y += 18) {
        window.text(10, y, (w - 20) / 8 - int(random() % 20), ink, random);
    }
    return window;
}

// Frame i of a screencast at 30 fps.
class Screencast {
  public:
    Screencast()
        : desktop_(kWidth, kHeight, 0xFF000000),
          moving_(makeWindow(480, 320, 0xFFFAFAFA, 0xFF202020, 9)) {
        for (int y = 0; y < kHeight; ++y) {
            const auto shade = std::uint8_t(40 + y * 40 / kHeight);
            desktop_.fill(0, y, kWidth, 1, 0xFF000000u | shade << 16 | shade << 8 | (shade + 20));
        }
        desktop_.fill(0, 0, kWidth, 28, 0xFF1E1E1E);
        desktop_.blit(makeWindow(900, 700, 0xFFFFFFFF, 0xFF303030, 1), 60, 80);
        desktop_.blit(makeWindow(800, 500, 0xFFF4F4F4, 0xFF101060, 2), 1040, 120);
        std::mt19937 random(3);
        for (int line = 0; line < 200; ++line) {
            Canvas l(780, 18, 0xFF101010);
            l.text(4, 3, 90, 0xFF40E040, random);
            terminalLines_.push_back(std::move(l));
        }
    }

    platform::Image frame(int i) const {
        Canvas canvas = desktop_;
        // The terminal gets a new line every 6 frames and scrolls.
        const int first = i / 6;
        for (int row = 0; row < 20; ++row) {
            canvas.blit(terminalLines_[(first + row) % terminalLines_.size()], 1060,
                        650 + row * 18);
        }
        // The clock changes once a second.
        std::mt19937 clock(i / 30);
        canvas.fill(1800, 4, 100, 20, 0xFF1E1E1E);
        canvas.text(1804, 6, 10, 0xFFFFFFFF, clock);
        // A window dragged across the screen, 6 points a frame, there and back.
        const int period = 240;
        const int phase = i % period;
        const int x = 100 + 6 * (phase < period / 2 ? phase : period - phase);
        canvas.blit(moving_, x, 500);
        return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(canvas.pixels));
    }

  private:
    Canvas desktop_;
    Canvas moving_;
    std::vector<Canvas> terminalLines_;
};

inline const Screencast& screencast() {
    static const Screencast instance;
    return instance;
}

// Frame i of a desktop showing a still photo at 30 fps: only a clock in a bar changes, once a
// second, and a pointer moves for the first two seconds of every ten.
class PhotoScene {
  public:
    PhotoScene() : photo_(kWidth, kHeight, 0xFF000000) {
        std::mt19937 random(11);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double v =
                    std::sin(x / 97.0 + std::sin(y / 131.0) * 2.0) + std::cos(y / 53.0 - x / 211.0);
                const auto grain = [&] { return int(random() % 5) - 2; };
                const auto channel = [&](double base, double gain) {
                    return std::uint32_t(std::clamp(int(base + gain * v) + grain(), 0, 255));
                };
                const std::uint32_t bgra =
                    0xFF000000u | channel(90, 40) << 16 | channel(110, 35) << 8 | channel(70, 30);
                std::memcpy(photo_.at(x, y), &bgra, 4);
            }
        }
        photo_.fill(0, kHeight - 32, kWidth, 32, 0xFF202020);
    }

    platform::Image frame(int i) const {
        Canvas canvas = photo_;
        std::mt19937 clock(i / 30);
        canvas.fill(1800, kHeight - 26, 100, 20, 0xFF202020);
        canvas.text(1804, kHeight - 24, 10, 0xFFFFFFFF, clock);
        const int phase = i % 300;
        if (phase < 60) {
            canvas.fill(400 + phase * 12, 300 + phase * 4, 12, 18, 0xFFFFFFFF);
        }
        return platform::Image::fromBgra(kWidth, kHeight, kWidth * 4, std::move(canvas.pixels));
    }

  private:
    Canvas photo_;
};

inline const PhotoScene& photoScene() {
    static const PhotoScene instance;
    return instance;
}

}  // namespace benchcontent
