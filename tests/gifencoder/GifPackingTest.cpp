// The packed GIF shows, hundredth by hundredth, exactly what the frames as quantised show, in
// fewer bytes; lower quality and a colour limit make it smaller still.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>

#include "GifFixtures.h"
#include "GiflibDecode.h"
#include "gifencoder/GifEncoder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using us = std::chrono::microseconds;
using Paint = std::function<std::array<std::uint8_t, 3>(int frame, int x, int y)>;

std::vector<platform::Image> paintFrames(int count, int width, int height, const Paint& paint) {
    std::vector<platform::Image> frames;
    for (int n = 0; n < count; ++n) {
        std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4, 255);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto rgb = paint(n, x, y);
                std::uint8_t* at = &bgra[(static_cast<std::size_t>(y) * width + x) * 4];
                at[0] = rgb[2];
                at[1] = rgb[1];
                at[2] = rgb[0];
            }
        }
        frames.push_back(platform::Image::fromBgra(width, height, width * 4, std::move(bgra)));
    }
    return frames;
}

std::array<std::uint8_t, 3> grey(int level) {
    const auto v = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
    return {v, v, v};
}

struct Scene {
    const char* name;
    std::vector<platform::Image> frames;
    int width, height;  // the output size
    std::optional<std::vector<us>> durations = std::nullopt;
};

std::vector<Scene> scenes() {
    std::vector<Scene> list;
    const platform::Image detailed = giftest::manyColourFrames(1)[0];
    list.push_back({"still frames", std::vector<platform::Image>(12, detailed), 96, 64});
    list.push_back(
        {"a moving bar",
         paintFrames(12, 80, 40,
                     [](int n, int x, int y) {
                         const bool bar = x >= n * 5 && x < n * 5 + 6;
                         return bar ? std::array<std::uint8_t, 3>{200, 30, 40} : grey(x * 3 + y);
                     }),
         80, 40});
    list.push_back({"a moving bar, shrunk", list.back().frames, 40, 20});
    list.push_back({"a colour ramp at an odd size",
                    paintFrames(6, 101, 37,
                                [](int n, int x, int y) {
                                    return std::array<std::uint8_t, 3>{
                                        std::uint8_t((x * 5 + n * 9) % 256), std::uint8_t(y * 7),
                                        std::uint8_t(255 - x * 2)};
                                }),
                    101, 37});
    list.push_back({"one pixel, changing colour",
                    paintFrames(5, 1, 1, [](int n, int, int) { return grey(n / 2 * 80); }), 1, 1});
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(160 * 120 * 3 * 3);
    for (std::uint8_t& v : noise) {
        v = static_cast<std::uint8_t>(random());
    }
    list.push_back(
        {"noise that fills the code table",
         paintFrames(3, 160, 120,
                     [&noise](int n, int x, int y) {
                         const std::size_t at = ((std::size_t(n) * 120 + y) * 160 + x) * 3;
                         return std::array<std::uint8_t, 3>{noise[at], noise[at + 1],
                                                            std::uint8_t(noise[at + 2] & 0xE0)};
                     }),
         160, 120});
    list.push_back({"a frame that changes one pixel",
                    paintFrames(3, 64, 48,
                                [](int n, int x, int y) {
                                    return n == 1 && x == 40 && y == 9 ? grey(250)
                                                                       : grey(x + y * 2);
                                }),
                    64, 48});
    list.push_back({"identical frames with delays adding up",
                    paintFrames(6, 48, 32,
                                [](int n, int x, int y) {
                                    return n < 3 ? grey(x * 4)
                                                 : std::array<std::uint8_t, 3>{std::uint8_t(y * 6),
                                                                               90, 20};
                                }),
                    48, 32,
                    std::vector<us>{us(33'333), us(2'000'000), us(16'667), us(100'000),
                                    us(655'000'000), us(10'000'000)}});
    return list;
}

fs::path encode(const Scene& scene, const fs::path& path, bool packed, bool dither,
                int quality = 100, int colours = 256) {
    gifencoder::GifEncodeOptions options;
    options.outputPath = path.string();
    options.width = scene.width;
    options.height = scene.height;
    options.dither = dither;
    options.packTightly = packed;
    options.quality = quality;
    options.maxColours = colours;
    const auto result =
        gifencoder::encodeGif(giftest::ListFrameSource(scene.frames, std::nullopt, scene.durations),
                              options, {}, nullptr);
    EXPECT_TRUE(result.written()) << result.detail;
    return path;
}

int totalDelay(const giftest::GiflibDecoded& gif) {
    return std::accumulate(gif.frames.begin(), gif.frames.end(), 0,
                           [](int sum, const giftest::StoredFrame& f) { return sum + f.delay; });
}

TEST(GifPacking, ShowsEveryHundredthAsTheQuantisedFramesDoInFewerBytes) {
    for (const Scene& scene : scenes()) {
        for (bool dither : {true, false}) {
            SCOPED_TRACE(std::string(scene.name) + (dither ? ", dithered" : ""));
            testsupport::TempDir folder;
            const fs::path plain = encode(scene, folder / "plain.gif", false, dither);
            const fs::path packed = encode(scene, folder / "packed.gif", true, dither);
            const giftest::GiflibDecoded before = giftest::decodeWithGiflib(plain.string());
            const giftest::GiflibDecoded after = giftest::decodeWithGiflib(packed.string());
            ASSERT_TRUE(before.ok && after.ok);
            EXPECT_EQ(before.frames.size(), scene.frames.size());
            EXPECT_EQ(totalDelay(after), totalDelay(before));
            EXPECT_TRUE(after.hundredths == before.hundredths) << "the pictures differ";
            EXPECT_LE(fs::file_size(packed), fs::file_size(plain));
            for (const giftest::StoredFrame& frame : after.frames) {
                EXPECT_EQ(frame.disposal, 1);  // drawn over the frames before
                EXPECT_GE(frame.tableSize, 2);
                EXPECT_LE(frame.tableSize, 2 * std::max(frame.coloursUsed, 1) + 1);
            }
        }
    }
}

TEST(GifPacking, StoresOnlyWhatChangesAndLengthensFramesThatShowNothingNew) {
    testsupport::TempDir folder;
    const std::vector<Scene> all = scenes();
    const Scene& onePixel = all[6];
    const giftest::GiflibDecoded pixel =
        giftest::decodeWithGiflib(encode(onePixel, folder / "pixel.gif", true, true).string());
    ASSERT_EQ(pixel.frames.size(), 3u);
    EXPECT_EQ(pixel.frames[1].x, 40);
    EXPECT_EQ(pixel.frames[1].y, 9);
    EXPECT_EQ(pixel.frames[1].width, 1);
    EXPECT_EQ(pixel.frames[1].height, 1);

    // Six frames in two pictures; the long stretch cannot be one delay of 16 bits.
    const Scene& repeats = all[7];
    const giftest::GiflibDecoded merged =
        giftest::decodeWithGiflib(encode(repeats, folder / "merged.gif", true, true).string());
    std::vector<int> delays;
    for (const giftest::StoredFrame& frame : merged.frames) {
        delays.push_back(frame.delay);
    }
    EXPECT_EQ(delays, (std::vector<int>{3 + 200 + 2, 10 + 65500, 1000}));
}

double psnr(const std::vector<std::uint8_t>& rgb, const platform::Image& source) {
    double squares = 0;
    for (int y = 0; y < source.pixelHeight(); ++y) {
        const std::uint8_t* in = source.row(y);
        for (int x = 0; x < source.pixelWidth(); ++x, in += 4) {
            const std::uint8_t* out =
                &rgb[(static_cast<std::size_t>(y) * source.pixelWidth() + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const double d = double(out[c]) - in[2 - c];
                squares += d * d;
            }
        }
    }
    const double mean = squares / (3.0 * source.pixelWidth() * source.pixelHeight());
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

TEST(GifPacking, LowerQualityIsSmallerWithinAPsnrBound) {
    const Scene scene{"shifting colours", giftest::manyColourFrames(8), 96, 64};
    testsupport::TempDir folder;
    std::uintmax_t larger = 0;
    for (int quality : {100, 80, 50}) {
        SCOPED_TRACE(quality);
        const fs::path gif = encode(scene, folder / "q.gif", true, true, quality);
        const std::uintmax_t bytes = fs::file_size(gif);
        if (larger) {
            EXPECT_LT(bytes, larger);
        }
        larger = bytes;
        std::fprintf(stderr, "quality %d: %ju bytes\n", quality, bytes);
        const giftest::GiflibDecoded decoded = giftest::decodeWithGiflib(gif.string());
        ASSERT_EQ(decoded.hundredths.size(), 26u);  // 8 frames at 30 fps
        const std::vector<int> delays{3, 3, 4, 3, 3, 4, 3, 3};
        int start = 0;
        for (std::size_t n = 0; n < scene.frames.size(); ++n) {
            EXPECT_GT(psnr(decoded.hundredths[start], scene.frames[n]), quality == 100 ? 34 : 28)
                << "frame " << n;
            std::fprintf(stderr, "  %.2f\n", psnr(decoded.hundredths[start], scene.frames[n]));
            start += delays[n];
        }
    }
}

TEST(GifPacking, NoFrameUsesMoreColoursThanTheLimit) {
    const Scene scene{"shifting colours", giftest::manyColourFrames(4), 96, 64};
    for (int colours : {2, 7, 32}) {
        SCOPED_TRACE(colours);
        testsupport::TempDir folder;
        const giftest::GiflibDecoded decoded = giftest::decodeWithGiflib(
            encode(scene, folder / "c.gif", true, true, 100, colours).string());
        ASSERT_EQ(decoded.frames.size(), 4u);
        for (const giftest::StoredFrame& frame : decoded.frames) {
            EXPECT_LE(frame.coloursUsed, colours);
        }
    }
}

}  // namespace
