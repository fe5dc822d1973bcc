#include "export/ExportProgress.h"

#include <gtest/gtest.h>

#include "export/ProgressParser.h"

namespace {

using namespace exporting;

TEST(ExportProgress, EncodeLengthCountsFramesAtTheGifRate) {
    struct Case {
        const char* name;
        std::uint64_t frames;
        std::int64_t gifRate;
        std::uint64_t seconds;
    };
    const Case cases[] = {
        // A 3 fps recording exported at rate 1: ffmpeg's clock runs to 10 s, not 4.
        {"custom rate 1 on a 3 fps recording", 10, 1, 10},
        {"whole seconds up", 61, 12, 6},
        {"exactly whole", 60, 12, 5},
        {"fewer frames than a second", 3, 30, 1},
        {"no frames", 0, 10, 1},
        {"no rate counts as 1", 7, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gifEncodeExpectedSeconds(c.frames, c.gifRate), c.seconds);
    }
}

TEST(ExportProgress, OneBarOverTheThreeGifRuns) {
    struct Case {
        const char* name;
        ExportPhase phase;
        double fraction;
        double percent;
    };
    const Case cases[] = {
        {"palette clip starts at 0", ExportPhase::PaletteClip, 0.0, 0.0},
        {"palette clip done", ExportPhase::PaletteClip, 1.0, 3.0},
        {"palette image starts where the clip ended", ExportPhase::PaletteImage, 0.0, 3.0},
        {"palette image done", ExportPhase::PaletteImage, 1.0, 5.0},
        {"encode starts after the palette", ExportPhase::EncodeGif, 0.0, 5.0},
        {"encode halfway", ExportPhase::EncodeGif, 0.5, 52.5},
        {"encode ended", ExportPhase::EncodeGif, 1.0, 100.0},
        {"beyond the end is the end", ExportPhase::EncodeGif, 2.0, 100.0},
        {"below 0 is the start", ExportPhase::PaletteImage, -1.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(gifBarPercent(c.phase, c.fraction), c.percent);
    }
}

TEST(ExportProgress, EncodeFractionFromTheEncodersClock) {
    struct Case {
        const char* name;
        const char* chunk;
        std::uint64_t expected;
        double fraction;
    };
    const Case cases[] = {
        {"9 s of 10", "frame=9 time=00:00:09.00 bitrate=N/A", 10, 0.9},
        {"the estimate reached while still running", "time=00:00:10.00 x", 10, kRunningCeiling},
        {"past the estimate", "time=00:00:25.00 x", 10, kRunningCeiling},
        {"start", "time=00:00:00.00 x", 4, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::int64_t> seconds = progressSecondsFromChunk(c.chunk);
        ASSERT_TRUE(seconds);
        EXPECT_DOUBLE_EQ(encodeFraction(*seconds, c.expected), c.fraction);
    }
    EXPECT_DOUBLE_EQ(encodeFraction(3, 0), 0.0);
    EXPECT_DOUBLE_EQ(encodeFraction(-5, 10), 0.0);
    // While the encode runs the bar stays below 100; only the run's end shows 100.
    EXPECT_LT(gifBarPercent(ExportPhase::EncodeGif, encodeFraction(99, 10)), 100.0);
}

TEST(ExportProgress, FramesImg2webpReportsAsAdded) {
    struct Case {
        const char* name;
        const char* chunk;
        std::optional<std::uint64_t> added;
    };
    const Case cases[] = {
        {"one line", "Added frame #  0 at time    0 (file: frame00000000.png)\n", 1},
        {"the last line counts",
         "Added frame #  8 at time  800 (file: a)\nAdded frame #  9 at time  900 (file: b)\n", 10},
        {"a number cut by the chunk's end is not read",
         "Added frame # 41 at time 4100 (file: a)\nAdded frame # 4", 42},
        {"only a cut line", "Added frame #  12", std::nullopt},
        {"other output", "output file: output.webp     [3 frames, 186 bytes].\n", std::nullopt},
        {"empty", "", std::nullopt},
        {"large numbers", "Added frame # 32550 at time 1074150 (file: x)\n", 32551},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webpFramesAdded(c.chunk), c.added);
    }
}

TEST(ExportProgress, WebpBar) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> added;
        std::uint64_t frames;
        bool ended;
        BarState bar;
    };
    const Case cases[] = {
        {"nothing reported yet", std::nullopt, 16, false, {0.0, true}},
        {"a quarter", 4, 16, false, {25.0, false}},
        {"every frame added, still writing", 16, 16, false, {100.0 * kRunningCeiling, false}},
        {"ended", 16, 16, true, {100.0, false}},
        {"ended without a report", std::nullopt, 16, true, {100.0, false}},
        {"no frames", 0, 0, false, {0.0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarState bar = webpBar(c.added, c.frames, c.ended);
        EXPECT_DOUBLE_EQ(bar.percent, c.bar.percent);
        EXPECT_EQ(bar.indeterminate, c.bar.indeterminate);
    }
}

TEST(ExportProgress, EveryPhaseIsNamed) {
    EXPECT_STREQ(phaseTextKey(ExportPhase::PaletteClip), "IDD_PROGRESS_PALETTE");
    EXPECT_STREQ(phaseTextKey(ExportPhase::PaletteImage), "IDD_PROGRESS_PALETTE");
    EXPECT_STREQ(phaseTextKey(ExportPhase::EncodeGif), "IDD_PROGRESS_ENCODING_GIF");
    EXPECT_STREQ(phaseTextKey(ExportPhase::EncodeWebp), "IDD_PROGRESS_ENCODING_WEBP");
}

}  // namespace
