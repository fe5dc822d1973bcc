#include "gifencoder/GifDelays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "GifFixtures.h"
#include "gifencoder/GifEncoder.h"
#include "support/TempDir.h"

namespace {

using us = std::chrono::microseconds;
using ms = std::chrono::milliseconds;

TEST(GifDelays, EachFrameEndsAtItsNearestHundredthAndTheWholeKeepsItsLength) {
    struct Case {
        const char* name;
        std::vector<us> durations;
        std::optional<std::vector<int>> delays;
    };
    const Case cases[] = {
        {"whole hundredths", {ms(100), ms(500), ms(20)}, std::vector<int>{10, 50, 2}},
        {"30 fps: the rounding carried", std::vector<us>(6, us(33'333)),
         std::vector<int>{3, 4, 3, 3, 4, 3}},
        {"too short: 2, and the next gives the time back",
         {ms(100), ms(10), ms(100), ms(100)},
         std::vector<int>{10, 2, 9, 10}},
        {"too short twice in a row", {ms(5), ms(5), ms(100)}, std::vector<int>{2, 2, 7}},
        {"short frames at the end stay at 2", {ms(100), ms(1), ms(1)}, std::vector<int>{10, 2, 2}},
        {"half a hundredth rounds up", {us(15'000), us(30'000)}, std::vector<int>{2, 3}},
        {"the longest delay", {us(655'350'000)}, std::vector<int>{65535}},
        {"beyond 16 bits", {us(655'360'000)}, std::nullopt},
        {"a duration of 0", {ms(100), us(0)}, std::nullopt},
        {"a negative duration", {us(-1)}, std::nullopt},
        {"no frames", {}, std::vector<int>{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gifencoder::gifDelaysHundredths(c.durations), c.delays);
    }
}

// The durations of the source's frames reach the file as its delays.
TEST(GifDelays, TheEncoderWritesEachFramesOwnDelay) {
    testsupport::TempDir folder;
    const std::vector<platform::Image> frames = giftest::movingBlockFrames();
    const std::vector<us> durations{ms(100), ms(2000), ms(10), ms(40), ms(333), ms(50)};
    gifencoder::GifEncodeOptions options;
    options.outputPath = (folder / "timed.gif").string();
    options.width = 64;
    options.height = 48;
    const auto result = gifencoder::encodeGif(
        giftest::ListFrameSource(frames, std::nullopt, durations), options, {}, nullptr);
    ASSERT_TRUE(result.written()) << result.detail;
    const giftest::DecodedGif qt = giftest::decodeWithQt(options.outputPath);
    // Frame 2 repeats frame 1, so its delay lengthens frame 1's.
    EXPECT_EQ(qt.delaysMs, (std::vector<int>{100, 2020, 30, 330, 50}));
}

}  // namespace
