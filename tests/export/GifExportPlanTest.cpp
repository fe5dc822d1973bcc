#include "export/GifExportPlan.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace exporting;
using Args = std::vector<std::string>;

// The end is one past the last selected frame, as the Cut tab counts: 10..13 is three frames.
TEST(GifExportPlan, DurationEstimate) {
    struct Case {
        std::uint64_t first, last, fps, expected;
    };
    const Case cases[] = {
        {0, 60, 12, 5},
        {0, 61, 12, 6},
        {100, 102, 30, 1},
        {0, 60, 0, 60},  // a rate of 0 counts as 1
        {7, 7, 30, 1},   // never 0: it divides the progress
        {9, 7, 30, 1},
        {0, std::numeric_limits<std::uint64_t>::max(), 1,
         std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " @" << c.fps);
        EXPECT_EQ(durationEstimateSeconds(c.first, c.last, c.fps), c.expected);
    }
}

TEST(GifExportPlan, DimensionsFromTexts) {
    struct Case {
        const char* width;
        const char* height;
        std::optional<GifDimensions> expected;
    };
    const Case cases[] = {
        {"400", "300", GifDimensions{400, 300}},
        {" 64 px", "48", GifDimensions{64, 48}},
        {"400", "0", std::nullopt},
        {"400", "", std::nullopt},
        {"abc", "300", std::nullopt},
        {"-100", "-75", std::nullopt},
        {"65535", "1", GifDimensions{65535, 1}},
        {"65536", "300", std::nullopt},
        {"99999999999999999999", "300", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(gifDimensionsFromTexts(c.width, c.height), c.expected);
    }
}

TEST(GifExportPlan, EncoderArguments) {
    EXPECT_EQ(paletteClipArguments("/P"),
              (Args{"-i", "/P/image%d.png", "-vf", "scale=640x480", "/P/output.mp4"}));
    EXPECT_EQ(paletteImageArguments("/P"),
              (Args{"-i", "/P/output.mp4", "-vf", "scale=320:-1:flags=lanczos,palettegen",
                    "/P/palette.png"}));
    EXPECT_EQ(gifEncodeArguments("/E", "/P", 12, {400, 300}),
              (Args{"-f", "image2", "-framerate", "12", "-i", "/E/image%d.png", "-i",
                    "/P/palette.png", "-filter_complex",
                    "scale=400x300:flags=lanczos[x];[x][1:v]paletteuse", "/E/output.gif"}));
    EXPECT_EQ(gifEncodeArguments("/E", "/P", 1, {1, 65535})[3], "1");
}

TEST(GifExportPlan, PercentInFolderPathsStaysLiteral) {
    // Every image-sequence pattern doubles "%"; the single .png files get ffmpeg's literal modes.
    EXPECT_EQ(paletteClipArguments("/a%d")[1], "/a%%d/image%d.png");
    EXPECT_EQ(paletteImageArguments("/a%d"),
              (Args{"-i", "/a%d/output.mp4", "-vf", "scale=320:-1:flags=lanczos,palettegen",
                    "-update", "1", "/a%d/palette.png"}));
    EXPECT_EQ(gifEncodeArguments("/e%", "/p%", 5, {8, 6}),
              (Args{"-f", "image2", "-framerate", "5", "-i", "/e%%/image%d.png", "-f", "image2",
                    "-pattern_type", "none", "-i", "/p%/palette.png", "-filter_complex",
                    "scale=8x6:flags=lanczos[x];[x][1:v]paletteuse", "/e%/output.gif"}));
    // A relative folder that starts with "-" is not read as an option.
    EXPECT_EQ(paletteClipArguments("-p"),
              (Args{"-i", "./-p/image%d.png", "-vf", "scale=640x480", "./-p/output.mp4"}));
}

TEST(GifExportPlan, AFrameListGivesEachFrameItsDelay) {
    const std::string options = "option framerate 100\noption pattern_type none\n";
    EXPECT_EQ(gifFrameListText({8, 9, 120}),
              "ffconcat version 1.0\n"
              "file image0.png\n" +
                  options +
                  "duration 0.08\n"
                  "file image1.png\n" +
                  options +
                  "duration 0.09\n"
                  "file image2.png\n" +
                  options + "duration 1.20\n");
    EXPECT_EQ(
        gifEncodeListArguments("/E", "/P", {400, 300}, 120),
        (Args{"-f", "concat", "-safe", "0", "-i", "/E/frames.ffconcat", "-i", "/P/palette.png",
              "-filter_complex", "scale=400x300:flags=lanczos[x];[x][1:v]paletteuse",
              "-final_delay", "120", "/E/output.gif"}));
    EXPECT_EQ(
        gifEncodeListArguments("/e%", "-p", {8, 6}, 2),
        (Args{"-f", "concat", "-safe", "0", "-i", "/e%/frames.ffconcat", "-i", "./-p/palette.png",
              "-filter_complex", "scale=8x6:flags=lanczos[x];[x][1:v]paletteuse", "-final_delay",
              "2", "/e%/output.gif"}));
}

}  // namespace
