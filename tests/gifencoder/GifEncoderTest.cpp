#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <thread>

#include "GifFixtures.h"
#include "GiflibDecode.h"
#include "gifencoder/FrameScaling.h"
#include "gifencoder/GifEncoder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using gifencoder::encodeGif;
using gifencoder::GifEncodeOptions;
using gifencoder::GifEncodeStatus;
using giftest::ListFrameSource;

GifEncodeOptions optionsFor(const fs::path& path, int width, int height, bool dither = true) {
    GifEncodeOptions options;
    options.outputPath = path.string();
    options.width = width;
    options.height = height;
    options.dither = dither;
    return options;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

platform::Image scaled(const platform::Image& image, int width, int height) {
    gifencoder::RgbaFrame frame = gifencoder::scaleToOutput(image, width, height);
    std::vector<std::uint8_t> bgra(frame.rgba.size());
    for (std::size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = frame.rgba[i + 2];
        bgra[i + 1] = frame.rgba[i + 1];
        bgra[i + 2] = frame.rgba[i];
        bgra[i + 3] = 255;
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(bgra));
}

TEST(GifEncoder, EveryReaderShowsTheSourceFramesWithTheirTiming) {
    // Fewer than 256 colours a frame: the palette holds them all, with or without dithering.
    for (bool dither : {true, false}) {
        SCOPED_TRACE(dither ? "dithered" : "not dithered");
        testsupport::TempDir folder;
        const std::vector<platform::Image> frames = giftest::movingBlockFrames();
        const fs::path gif = folder / "out.gif";
        auto result =
            encodeGif(ListFrameSource(frames), optionsFor(gif, 64, 48, dither), {}, nullptr);
        ASSERT_TRUE(result.written()) << result.detail;
        EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"out.gif"});

        // Frame 2 repeats frame 1: it is not stored, frame 1 is shown for both.
        const std::vector<std::size_t> shown{0, 1, 3, 4, 5};
        giftest::DecodedGif qt = giftest::decodeWithQt(gif.string());
        EXPECT_EQ(qt.width, 64);
        EXPECT_EQ(qt.height, 48);
        ASSERT_EQ(qt.frames.size(), shown.size());
        EXPECT_EQ(qt.delaysMs, (std::vector<int>{30, 70, 30, 30, 40}));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE("Qt frame " + std::to_string(i));
            EXPECT_LE(giftest::maxDifference(qt.frames[i], frames[shown[i]]), 2);
        }

        giftest::FfmpegDecoded ffmpeg = giftest::decodeWithFfmpeg(gif.string(), 64, 48);
        ASSERT_EQ(ffmpeg.rgbaFrames.size(), shown.size());
        EXPECT_EQ(ffmpeg.durationsHundredths, (std::vector<int>{3, 7, 3, 3, 4}));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE("ffmpeg frame " + std::to_string(i));
            EXPECT_LE(giftest::maxDifference(ffmpeg.rgbaFrames[i], frames[shown[i]]), 2);
        }

        // Canvas, delay, and the stored rectangle: whole, the block's path, whole again where
        // everything changed (into the inverted frame and back).
        EXPECT_EQ(giftest::identifyFrames(gif.string()),
                  (std::vector<std::string>{"64 48 3 64x48+0+0", "64 48 7 20x8+2+20",
                                            "64 48 3 24x8+14+20", "64 48 3 64x48+0+0",
                                            "64 48 4 64x48+0+0"}));
    }
}

TEST(GifEncoder, ManyColoursStayClose) {
    for (bool dither : {true, false}) {
        SCOPED_TRACE(dither ? "dithered" : "not dithered");
        testsupport::TempDir folder;
        const std::vector<platform::Image> frames = giftest::manyColourFrames(4);
        const fs::path gif = folder / "many.gif";
        ASSERT_TRUE(encodeGif(ListFrameSource(frames), optionsFor(gif, 96, 64, dither), {}, nullptr)
                        .written());
        giftest::DecodedGif qt = giftest::decodeWithQt(gif.string());
        ASSERT_EQ(qt.frames.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(giftest::psnr(qt.frames[i], frames[i]), 34.0);
        }
    }
}

TEST(GifEncoder, AStillDetailedPictureSharpensOverTheFirstFrames) {
    // The first frame's palette is shared by everything on screen; the frames after it draw the
    // still picture again, a band at a time, each band with a palette of its own.
    const platform::Image still = giftest::manyColourFrames(1)[0];
    std::vector<platform::Image> frames(30, still);
    testsupport::TempDir folder;
    const fs::path gif = folder / "still.gif";
    ASSERT_TRUE(
        encodeGif(ListFrameSource(frames), optionsFor(gif, 96, 64, false), {}, nullptr).written());
    giftest::DecodedGif qt = giftest::decodeWithQt(gif.string());
    // Frames that leave the picture as it is lengthen the one before; the whole keeps its 1 s.
    ASSERT_GT(qt.frames.size(), 10u);
    ASSERT_LE(qt.frames.size(), frames.size());
    EXPECT_EQ(std::accumulate(qt.delaysMs.begin(), qt.delaysMs.end(), 0), 1000);
    const double first = giftest::psnr(qt.frames[0], still);
    const double last = giftest::psnr(qt.frames.back(), still);
    EXPECT_GT(last, first + 3.0) << first << " dB, then " << last << " dB";
    for (std::size_t i = 1; i < qt.frames.size(); ++i) {
        EXPECT_GE(giftest::psnr(qt.frames[i], still),
                  giftest::psnr(qt.frames[i - 1], still) - 0.01);
    }
}

TEST(GifEncoder, ScalesEveryFrameToTheOutputSize) {
    testsupport::TempDir folder;
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    const fs::path gif = folder / "small.gif";
    ASSERT_TRUE(encodeGif(ListFrameSource(frames), optionsFor(gif, 32, 24), {}, nullptr).written());
    giftest::DecodedGif qt = giftest::decodeWithQt(gif.string());
    EXPECT_EQ(qt.width, 32);
    EXPECT_EQ(qt.height, 24);
    // Frame 2 repeats frame 1 and is not stored.
    const std::vector<std::size_t> shown{0, 1, 3, 4, 5};
    ASSERT_EQ(qt.frames.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(giftest::maxDifference(qt.frames[i], scaled(frames[shown[i]], 32, 24)), 2);
    }
    EXPECT_EQ(giftest::identifyFrames(gif.string()).size(), shown.size());
}

TEST(GifEncoder, ShrunkFramesFollowASlowFade) {
    // A grey that brightens one level a frame: each step is within the shrunk output's
    // tolerance of the frame before, but what is shown must catch up once the steps add up.
    std::vector<platform::Image> frames;
    for (int n = 0; n < 12; ++n) {
        std::vector<std::uint8_t> pixels(64 * 48 * 4, 255);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = static_cast<std::uint8_t>(100 + n);
        }
        frames.push_back(platform::Image::fromBgra(64, 48, 64 * 4, std::move(pixels)));
    }
    testsupport::TempDir folder;
    const fs::path gif = folder / "fade.gif";
    ASSERT_TRUE(
        encodeGif(ListFrameSource(frames), optionsFor(gif, 32, 24, false), {}, nullptr).written());
    // Steps within the tolerance draw nothing and are not stored, so the picture is checked
    // at the hundredth each source frame starts.
    const giftest::GiflibDecoded shown = giftest::decodeWithGiflib(gif.string());
    ASSERT_TRUE(shown.ok);
    const std::vector<int> delays{3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4};
    ASSERT_EQ(shown.hundredths.size(), 40u);
    int start = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::uint8_t> rgba;
        for (std::size_t p = 0; p < shown.hundredths[start].size(); p += 3) {
            rgba.insert(rgba.end(), {shown.hundredths[start][p], shown.hundredths[start][p + 1],
                                     shown.hundredths[start][p + 2], 255});
        }
        EXPECT_LE(giftest::maxDifference(rgba, scaled(frames[i], 32, 24)), 2);
        start += delays[i];
    }
}

TEST(GifEncoder, ReportsEachFrameInOrderOnTheCallingThread) {
    testsupport::TempDir folder;
    const std::vector<platform::Image> frames = giftest::manyColourFrames(12);
    std::vector<std::size_t> done;
    bool otherThread = false;
    const auto caller = std::this_thread::get_id();
    GifEncodeOptions options = optionsFor(folder / "p.gif", 96, 64);
    options.threads = 3;
    auto result = encodeGif(
        ListFrameSource(frames), options,
        [&](std::size_t d, std::size_t total) {
            done.push_back(d);
            otherThread |= std::this_thread::get_id() != caller || total != frames.size();
        },
        nullptr);
    ASSERT_TRUE(result.written());
    std::vector<std::size_t> expected(frames.size());
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(done, expected);
    EXPECT_FALSE(otherThread);
}

TEST(GifEncoder, ACancelledRunLeavesTheTargetAsItWasAndNoPartialFile) {
    testsupport::TempDir folder;
    const fs::path gif = folder / "keep.gif";
    testsupport::writeFile(gif, "old");
    std::atomic<bool> cancelled{false};
    auto result = encodeGif(
        ListFrameSource(giftest::manyColourFrames(10)), optionsFor(gif, 96, 64),
        [&](std::size_t done, std::size_t) { cancelled = done == 3; }, &cancelled);
    EXPECT_EQ(result.status, GifEncodeStatus::Cancelled);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"keep.gif"});
    EXPECT_EQ(testsupport::readFile(gif), "old");
}

TEST(GifEncoder, ASuccessfulRunReplacesTheTarget) {
    testsupport::TempDir folder;
    const fs::path gif = folder / "again.gif";
    testsupport::writeFile(gif, "old");
    ASSERT_TRUE(encodeGif(ListFrameSource(giftest::movingBlockFrames()), optionsFor(gif, 64, 48),
                          {}, nullptr)
                    .written());
    EXPECT_EQ(giftest::decodeWithQt(gif.string()).frames.size(), 5u);  // frame 2 repeats 1
}

TEST(GifEncoder, FailuresComeBackAsResultsAndLeaveNoFile) {
    testsupport::TempDir folder;
    testsupport::writeFile(folder / "plain-file", "x");
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    struct Case {
        const char* name;
        fs::path target;
        std::optional<std::size_t> unreadable;
        GifEncodeStatus status;
        int errorNumber;
    };
    const Case cases[] = {
        {"missing folder", folder / "nowhere" / "a.gif", {}, GifEncodeStatus::WriteFailed, ENOENT},
        {"folder is a file",
         folder / "plain-file" / "a.gif",
         {},
         GifEncodeStatus::WriteFailed,
         ENOTDIR},
        {"unreadable frame", folder / "a.gif", 3, GifEncodeStatus::UnreadableFrame, 0},
        {"unreadable first frame", folder / "a.gif", 0, GifEncodeStatus::UnreadableFrame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = encodeGif(ListFrameSource(frames, c.unreadable), optionsFor(c.target, 64, 48),
                                {}, nullptr);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.errorNumber, c.errorNumber);
        if (c.unreadable) {
            EXPECT_EQ(result.frameIndex, *c.unreadable);
        }
        EXPECT_FALSE(result.detail.empty());
        EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"plain-file"});
    }
}

TEST(GifEncoder, AReadOnlyFolderIsAWriteFailure) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    testsupport::TempDir folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto result = encodeGif(ListFrameSource(giftest::movingBlockFrames()),
                            optionsFor(folder / "a.gif", 64, 48), {}, nullptr);
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(result.status, GifEncodeStatus::WriteFailed);
    EXPECT_EQ(result.errorNumber, EACCES);
}

TEST(GifEncoder, AFullDiskIsAWriteFailureAndLeavesNoFile) {
    // A file size limit fails the writes the way a full disk does, for this process only.
    testsupport::TempDir folder;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto result = encodeGif(ListFrameSource(giftest::manyColourFrames(8)),
                            optionsFor(folder / "big.gif", 96, 64), {}, nullptr);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result.status, GifEncodeStatus::WriteFailed);
    EXPECT_EQ(result.errorNumber, EFBIG);
    EXPECT_TRUE(folderEntries(folder.path()).empty());
}

TEST(GifEncoder, RequestsOutOfRangeAreRefused) {
    testsupport::TempDir folder;
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    struct Case {
        const char* name;
        std::size_t frameCount;
        int width, height;
        std::vector<std::chrono::microseconds> durations;
        std::string path;
    };
    using us = std::chrono::microseconds;
    const std::string path = (folder / "a.gif").string();
    const std::vector<us> six = giftest::durationsAt30Fps(6);
    const us hundredth{10'000};
    const Case cases[] = {
        {"no frames", 0, 64, 48, {}, path},
        {"width 0", 6, 0, 48, six, path},
        {"height 70000", 6, 64, 70000, six, path},
        {"a duration of 0",
         6,
         64,
         48,
         {us(0), 3 * hundredth, 3 * hundredth, 3 * hundredth, 3 * hundredth, 4 * hundredth},
         path},
        {"a delay beyond 16 bits",
         6,
         64,
         48,
         {3 * hundredth, 3 * hundredth, 3 * hundredth, 3 * hundredth, 3 * hundredth,
          65536 * hundredth},
         path},
        {"fewer durations than frames", 6, 64, 48, giftest::durationsAt30Fps(5), path},
        {"no file name", 6, 64, 48, six, folder.str() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifEncodeOptions options = optionsFor(c.path, c.width, c.height);
        auto result =
            encodeGif(ListFrameSource({frames.begin(), frames.begin() + long(c.frameCount)},
                                      std::nullopt, c.durations),
                      options, {}, nullptr);
        EXPECT_EQ(result.status, GifEncodeStatus::InvalidRequest);
        EXPECT_TRUE(folderEntries(folder.path()).empty());
    }
}

}  // namespace
