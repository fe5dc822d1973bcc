// The built-in WebP encoder on plain frames: real encodes read back with libwebp's demuxer and
// animation decoder, its durations, and the ways a run ends early.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "export/WebpReadBack.h"
#include "gifencoder/FrameScaling.h"
#include "support/SyntheticFrames.h"
#include "support/TempDir.h"
#include "webpencoder/SubFrame.h"
#include "webpencoder/WebpDurations.h"
#include "webpencoder/WebpEncoder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::bgraOf;
using testsupport::movingBarFrame;
using testsupport::readBack;
using testsupport::ReadBack;
using testsupport::TempDir;
using webpencoder::WebpEncodeStatus;
namespace fs = std::filesystem;

// Frames held in memory; an empty image where a frame cannot be read.
class HeldFrames final : public gifencoder::FrameSource {
  public:
    HeldFrames(std::vector<platform::Image> images,
               std::vector<std::chrono::microseconds> durations)
        : images_(std::move(images)), durations_(std::move(durations)) {}
    std::size_t frameCount() const override { return images_.size(); }
    platform::Image frame(std::size_t index) const override { return images_[index]; }
    std::chrono::microseconds duration(std::size_t index) const override {
        return durations_[index];
    }

  private:
    std::vector<platform::Image> images_;
    std::vector<std::chrono::microseconds> durations_;
};

// Frame n of a small screencast with a noisy square that changes colour with the frame, so that
// each frame differs in two places.
platform::Image screencastFrame(int width, int height, int n) {
    const platform::Image bar = movingBarFrame(width, height, n);
    std::vector<std::uint8_t> pixels(bar.bits(), bar.bits() + bar.stride() * height);
    for (int y = height / 2; y < height / 2 + 8 && y < height; ++y) {
        for (int x = width - 12; x < width - 3; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y) * bar.stride() + x * 4];
            p[0] = static_cast<std::uint8_t>(x * 37 + y * 11 + n * 53);
            p[1] = static_cast<std::uint8_t>(x * y + n * 7);
        }
    }
    return platform::Image::fromBgra(width, height, bar.stride(), std::move(pixels));
}

double psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double squared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        squared += d * d;
    }
    return squared == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 * a.size() / squared);
}

TEST(WebpDurations, RoundToMillisecondsKeepingTheWholeLength) {
    struct Case {
        const char* name;
        std::vector<std::chrono::microseconds> durations;
        std::optional<std::vector<int>> expected;
    } const cases[] = {
        {"30 fps: the rounding carried", {33333us, 33333us, 33334us}, std::vector{33, 34, 33}},
        {"whole milliseconds as they are", {100ms, 500ms, 60ms}, std::vector{100, 500, 60}},
        {"shorter than a millisecond: 1", {200us, 200us, 5ms}, std::vector{1, 1, 3}},
        {"zero", {100ms, 0us}, std::nullopt},
        {"negative", {-1ms}, std::nullopt},
        {"longer than 24 bits of ms", {16777216ms}, std::nullopt},
        {"the longest", {16777215ms}, std::vector{16777215}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webpencoder::webpDurationsMs(c.durations), c.expected);
    }
}

// Real encodes read back: the container, the frames and their durations, the loop count, the
// canvas size, and the pixels (lossless: exactly the source's).
TEST(BuiltInWebpEncoder, WritesAnAnimationThatPlaysTheFrames) {
    struct Case {
        const char* name;
        std::vector<int> frames;  // screencastFrame numbers, in order
        std::vector<std::chrono::microseconds> durations;
        int width, height;  // the output; the source is 64 x 48
        bool lossless;
        int loopCount;
        int threads;
        std::vector<int> expectedDurations;  // a repeated frame lengthens the one before
    } const cases[] = {
        {"lossless, own durations",
         {0, 1, 2, 3},
         {100ms, 40ms, 500ms, 33333us},
         64,
         48,
         true,
         0,
         2,
         {100, 40, 500, 33}},
        {"lossless, a repeated frame merged",
         {0, 1, 1, 1, 2},
         {50ms, 50ms, 50ms, 50ms, 50ms},
         64,
         48,
         true,
         3,
         3,
         {50, 150, 50}},
        {"lossless, one thread",
         {0, 1, 2},
         {100ms, 100ms, 100ms},
         64,
         48,
         true,
         1,
         1,
         {100, 100, 100}},
        {"lossless, scaled down, odd size",
         {0, 1, 2},
         {100ms, 100ms, 100ms},
         33,
         25,
         true,
         0,
         2,
         {100, 100, 100}},
        {"lossy",
         {0, 1, 2, 3},
         {100ms, 100ms, 100ms, 100ms},
         64,
         48,
         false,
         65535,
         2,
         {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::Image> images;
        for (int n : c.frames) {
            images.push_back(screencastFrame(64, 48, n));
        }
        const HeldFrames source(images, c.durations);
        webpencoder::WebpEncodeOptions options;
        options.width = c.width;
        options.height = c.height;
        options.lossless = c.lossless;
        options.quality = 90;
        options.loopCount = c.loopCount;
        options.threads = c.threads;
        std::vector<std::size_t> progress;
        std::vector<std::uint8_t> webp;
        const webpencoder::WebpEncodeResult result = webpencoder::encodeWebp(
            source, options, webp,
            [&](std::size_t done, std::size_t total) {
                EXPECT_EQ(total, images.size());
                progress.push_back(done);
            },
            nullptr);
        ASSERT_TRUE(result.written()) << result.detail;
        ASSERT_GE(webp.size(), 12u);
        EXPECT_EQ(std::string(webp.begin(), webp.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(webp.begin() + 8, webp.begin() + 12), "WEBP");

        const ReadBack read = readBack(webp);
        ASSERT_TRUE(read.valid);
        EXPECT_TRUE(read.animated);
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        EXPECT_EQ(read.loopCount, c.loopCount);
        EXPECT_EQ(read.durations, c.expectedDurations);
        EXPECT_EQ(progress.back(), images.size());

        // A run of equal frames shows once.
        std::vector<int> shown(c.frames.begin(), c.frames.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        ASSERT_EQ(read.canvases.size(), shown.size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            SCOPED_TRACE(k);
            const platform::Image source = screencastFrame(64, 48, shown[k]);
            const std::vector<std::uint8_t> expected =
                c.width == 64 ? bgraOf(source)
                              : bgraOf(gifencoder::scaleToOutput(source, c.width, c.height));
            if (c.lossless) {
                EXPECT_TRUE(read.canvases[k] == expected) << "lossless shows the source's pixels";
            } else {
                EXPECT_GT(psnr(read.canvases[k], expected), 28.0) << "lossy stays close";
            }
        }
    }
}

// However many threads encode, the file is the same.
TEST(BuiltInWebpEncoder, TheFileDoesNotDependOnTheThreads) {
    std::vector<platform::Image> images;
    std::vector<std::chrono::microseconds> durations;
    for (int n = 0; n < 40; ++n) {
        images.push_back(screencastFrame(96, 64, n % 13));
        durations.push_back(100ms);
    }
    const HeldFrames source(images, durations);
    webpencoder::WebpEncodeOptions options;
    options.width = 96;
    options.height = 64;
    std::vector<std::uint8_t> one, four;
    options.threads = 1;
    ASSERT_TRUE(webpencoder::encodeWebp(source, options, one, {}, nullptr).written());
    options.threads = 4;
    ASSERT_TRUE(webpencoder::encodeWebp(source, options, four, {}, nullptr).written());
    EXPECT_TRUE(one == four);
}

// A repeated frame lengthens the one before only as far as a duration reaches; then an empty
// frame, which changes nothing, carries the time on.
TEST(BuiltInWebpEncoder, AStillLongerThanADurationHoldsGoesOnInAnEmptyFrame) {
    const platform::Image still = screencastFrame(64, 48, 0);
    const std::chrono::milliseconds tenThousandSeconds{10'000'000};
    const HeldFrames source({still, still, screencastFrame(64, 48, 1)},
                            {tenThousandSeconds, tenThousandSeconds, 100ms});
    webpencoder::WebpEncodeOptions options;
    options.width = 64;
    options.height = 48;
    std::vector<std::uint8_t> webp;
    ASSERT_TRUE(webpencoder::encodeWebp(source, options, webp, {}, nullptr).written());
    const ReadBack read = readBack(webp);
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.durations, (std::vector<int>{10'000'000, 10'000'000, 100}));
    ASSERT_EQ(read.canvases.size(), 3u);
    EXPECT_TRUE(read.canvases[0] == bgraOf(still));
    EXPECT_TRUE(read.canvases[1] == bgraOf(still));
    EXPECT_TRUE(read.canvases[2] == bgraOf(screencastFrame(64, 48, 1)));
}

TEST(BuiltInWebpEncoder, EndsEarlyWithTheReasonAndLeavesTheTargetAsItWas) {
    TempDir dir;
    const std::string target = (dir / "out.webp").string();
    testsupport::writeFile(target, "earlier");
    std::vector<platform::Image> images;
    for (int n = 0; n < 6; ++n) {
        images.push_back(screencastFrame(64, 48, n));
    }
    std::vector<platform::Image> withHole = images;
    withHole[4] = platform::Image();
    const std::vector<std::chrono::microseconds> durations(6, 100ms);
    std::vector<std::chrono::microseconds> withZero = durations;
    withZero[2] = 0us;
    std::atomic<bool> cancelled{true};

    struct Case {
        const char* name;
        std::vector<platform::Image> images;
        std::vector<std::chrono::microseconds> durations;
        int width, height, quality, loopCount;
        const std::atomic<bool>* cancel;
        std::string path;
        WebpEncodeStatus status;
        std::size_t frameIndex;
        int errorNumber;
    } const cases[] = {
        {"no frames",
         {},
         {},
         64,
         48,
         75,
         0,
         nullptr,
         target,
         WebpEncodeStatus::InvalidRequest,
         0,
         0},
        {"width 0", images, durations, 0, 48, 75, 0, nullptr, target,
         WebpEncodeStatus::InvalidRequest, 0, 0},
        {"height over 16383", images, durations, 64, 16384, 75, 0, nullptr, target,
         WebpEncodeStatus::InvalidRequest, 0, 0},
        {"quality 101", images, durations, 64, 48, 101, 0, nullptr, target,
         WebpEncodeStatus::InvalidRequest, 0, 0},
        {"loop count 65536", images, durations, 64, 48, 75, 65536, nullptr, target,
         WebpEncodeStatus::InvalidRequest, 0, 0},
        {"a frame of no duration", images, withZero, 64, 48, 75, 0, nullptr, target,
         WebpEncodeStatus::InvalidRequest, 0, 0},
        {"frame 4 unreadable", withHole, durations, 64, 48, 75, 0, nullptr, target,
         WebpEncodeStatus::UnreadableFrame, 4, 0},
        {"cancelled", images, durations, 64, 48, 75, 0, &cancelled, target,
         WebpEncodeStatus::Cancelled, 0, 0},
        {"no such folder", images, durations, 64, 48, 75, 0, nullptr,
         (dir / "gone" / "out.webp").string(), WebpEncodeStatus::WriteFailed, 0, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeldFrames source(c.images, c.durations);
        webpencoder::WebpEncodeOptions options;
        options.width = c.width;
        options.height = c.height;
        options.quality = c.quality;
        options.loopCount = c.loopCount;
        options.threads = 3;
        const webpencoder::WebpEncodeResult result =
            webpencoder::writeWebp(source, options, c.path, {}, c.cancel);
        EXPECT_EQ(result.status, c.status) << result.detail;
        EXPECT_EQ(result.frameIndex, c.frameIndex);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        EXPECT_EQ(testsupport::readFile(target), "earlier");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
            << "no partial file left beside it";
    }
}

}  // namespace

namespace {

gifencoder::RgbaFrame flatFrame(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
}

void paint(gifencoder::RgbaFrame& frame, int x, int y) {
    frame.rgba[(std::size_t(y) * frame.width + x) * 4] = 7;
}

// What a frame stores over the one before: the changed rectangle from an even corner, and which
// of its pixels are left transparent.
TEST(WebpSubFrame, CoversTheChangeFromAnEvenCorner) {
    const gifencoder::RgbaFrame before = flatFrame(40, 20);
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;
        webpencoder::Unchanged unchanged;
        std::optional<gifencoder::PixelArea> area;
        bool blend;
        int transparent;  // pixels of the rectangle left transparent
    } const cases[] = {
        {"nothing changed", {}, webpencoder::Unchanged::Transparent, std::nullopt, false, 0},
        {"one pixel at an odd place",
         {{5, 3}},
         webpencoder::Unchanged::Transparent,
         gifencoder::PixelArea{4, 2, 2, 2},
         true,
         3},
        {"two corners, kept",
         {{3, 1}, {30, 12}},
         webpencoder::Unchanged::Kept,
         gifencoder::PixelArea{2, 0, 29, 13},
         false,
         0},
        {"two corners, per pixel",
         {{3, 1}, {30, 12}},
         webpencoder::Unchanged::Transparent,
         gifencoder::PixelArea{2, 0, 29, 13},
         true,
         29 * 13 - 2},
        // Blocks of 8 from the rectangle's corner (2, 0): the two holding a change stay.
        {"two corners, by blocks",
         {{3, 1}, {30, 12}},
         webpencoder::Unchanged::TransparentBlocks,
         gifencoder::PixelArea{2, 0, 29, 13},
         true,
         29 * 13 - 8 * 8 - 5 * 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gifencoder::RgbaFrame after = before;
        for (auto [x, y] : c.changed) {
            paint(after, x, y);
        }
        const std::optional<webpencoder::SubFrame> sub =
            webpencoder::subFrameOf(&before, after, c.unchanged);
        ASSERT_EQ(sub.has_value(), c.area.has_value());
        if (!sub) {
            continue;
        }
        EXPECT_EQ(sub->area, *c.area);
        EXPECT_EQ(sub->blend, c.blend);
        EXPECT_EQ(std::count(sub->argb.begin(), sub->argb.end(), 0u), c.transparent);
        for (auto [x, y] : c.changed) {
            EXPECT_EQ(sub->argb[std::size_t(y - c.area->y) * c.area->width + (x - c.area->x)] >> 24,
                      255u)
                << "a changed pixel is opaque";
        }
    }
    // The first frame covers the canvas, opaque.
    const std::optional<webpencoder::SubFrame> first =
        webpencoder::subFrameOf(nullptr, before, webpencoder::Unchanged::Transparent);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->area, (gifencoder::PixelArea{0, 0, 40, 20}));
    EXPECT_FALSE(first->blend);
    EXPECT_EQ(std::count(first->argb.begin(), first->argb.end(), 0xFFFFFFFFu), 40 * 20);
}

}  // namespace
