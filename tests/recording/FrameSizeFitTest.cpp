#include "recording/FrameSizeFit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using recording::PixelRect;
using recording::RecordingFrameSize;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;

platform::Image filled(int width, int height, std::uint32_t bgra) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = bgra & 0xFF;
        pixels[i + 1] = (bgra >> 8) & 0xFF;
        pixels[i + 2] = (bgra >> 16) & 0xFF;
        pixels[i + 3] = bgra >> 24;
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

std::uint32_t pixelAt(const platform::Image& image, int x, int y) {
    const std::uint8_t* p = image.row(y) + x * 4;
    return static_cast<std::uint32_t>(p[0]) | p[1] << 8 | p[2] << 16 |
           static_cast<std::uint32_t>(p[3]) << 24;
}

// The resolution changes of a real session: the largest centred fit, in whole pixels from the
// top-left.
TEST(PlacementInFirstSize, CentresTheFrameAtTheFitSize) {
    const struct Case {
        const char* name;
        platform::SizeF frame;
        int width, height;
        PixelRect place;
    } cases[] = {
        {"same size", {1920, 1080}, 1920, 1080, {0, 0, 1920, 1080}},
        {"1440x900 into 1920x1080", {1440, 900}, 1920, 1080, {96, 0, 1728, 1080}},
        {"1024x768 into 1920x1080", {1024, 768}, 1920, 1080, {240, 0, 1440, 1080}},
        {"2880x900 into 1440x900", {2880, 900}, 1440, 900, {0, 225, 1440, 450}},
        {"1920x1080 into 1024x768", {1920, 1080}, 1024, 768, {0, 96, 1024, 576}},
        {"edges round to whole pixels", {3, 1}, 4, 4, {0, 1, 4, 2}},
        {"4x2 into 8x8", {4, 2}, 8, 8, {0, 2, 8, 4}},
        {"empty frame", {0, 0}, 8, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recording::placementInFirstSize(c.frame, c.width, c.height), c.place);
    }
}

TEST(RecordingFrameSize, LaterFramesOfAnotherSizeAreFittedOnBlack) {
    RecordingFrameSize size;
    const platform::Image first = filled(8, 8, kBlack).withSize({4, 4});  // two pixels a point
    EXPECT_TRUE(size.keep(first).sharesPixelsWith(first));
    EXPECT_FALSE(size.lastWasFitted());

    const platform::Image wide = filled(4, 2, kRed);
    const platform::Image kept = size.keep(wide);
    EXPECT_TRUE(size.lastWasFitted());
    ASSERT_EQ(kept.pixelWidth(), 8);
    ASSERT_EQ(kept.pixelHeight(), 8);
    EXPECT_EQ(kept.size(), (platform::SizeF{4, 4}));
    for (int y = 0; y < 8; ++y) {
        SCOPED_TRACE(y);
        const std::uint32_t expected = (y >= 2 && y < 6) ? kRed : kBlack;
        EXPECT_EQ(pixelAt(kept, 0, y), expected);
        EXPECT_EQ(pixelAt(kept, 7, y), expected);
    }
    // The same grab again is the same stored frame.
    EXPECT_TRUE(size.keep(wide).sharesPixelsWith(kept));
    // Back at the first size: kept as it is.
    const platform::Image again = filled(8, 8, kRed).withSize({4, 4});
    EXPECT_TRUE(size.keep(again).sharesPixelsWith(again));

    // A new recording takes its size from its own first frame.
    size.reset();
    EXPECT_TRUE(size.keep(wide).sharesPixelsWith(wide));
    EXPECT_EQ(size.keep(first).pixelWidth(), 4);
    EXPECT_TRUE(size.keep(platform::Image()).isEmpty());
}

}  // namespace
