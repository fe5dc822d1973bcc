#include "recording/PreviewCrop.h"

#include <gtest/gtest.h>

namespace {

using recording::CropMapping;

// Each pixel holds its own column and row (top-left order) so a test can see where it came from.
platform::Image numbered(int width, int height, platform::SizeF nominal) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
            p[0] = std::uint8_t(x);
            p[1] = std::uint8_t(x >> 8);
            p[2] = std::uint8_t(y);
            p[3] = std::uint8_t(0x80 | (y >> 8));
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels), nominal);
}

int columnAt(const platform::Image& image, int x, int y) {
    const std::uint8_t* p = image.row(y) + x * 4;
    return p[0] | (p[1] << 8);
}

int rowAt(const platform::Image& image, int x, int y) {
    const std::uint8_t* p = image.row(y) + x * 4;
    return p[2] | ((p[3] & 0x7f) << 8);
}

TEST(PreviewCrop, MapsLowerLeftPointsOntoTopDownPixelRows) {
    struct Case {
        const char* name;
        platform::SizeF nominal;
        int pixelWidth;
        int pixelHeight;
        platform::RectF region;
        CropMapping expected;
    };
    const Case cases[] = {
        {"inside",
         {1440, 900},
         1440,
         900,
         {100, 200, 320, 240},
         {320, 240, {100, 460, 320, 240}, 0, 0}},
        {"two pixels per point",
         {1440, 900},
         2880,
         1800,
         {100, 200, 320, 240},
         {640, 480, {200, 920, 640, 480}, 0, 0}},
        {"past the left and bottom edges",
         {1440, 900},
         1440,
         900,
         {-20, -10, 100, 50},
         {100, 50, {0, 860, 80, 40}, 20, 0}},
        {"past the right and top edges",
         {1440, 900},
         1440,
         900,
         {1400, 880, 100, 50},
         {100, 50, {1400, 0, 40, 20}, 0, 30}},
        {"wholly outside", {1440, 900}, 1440, 900, {2000, 0, 10, 10}, {10, 10, {}, 0, 0}},
        {"zero width", {1440, 900}, 1440, 900, {10, 10, 0, 50}, {}},
        {"fractional edges round",
         {100, 100},
         100,
         100,
         {0.4, 0.6, 10.2, 10.0},
         {11, 10, {0, 89, 11, 10}, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recording::mapRegionToPixels(c.nominal, c.pixelWidth, c.pixelHeight, c.region),
                  c.expected);
    }
}

TEST(PreviewCrop, RegionShowsTheAreaCountedFromTheBottomLeft) {
    const auto screen = numbered(1440, 900, {1440, 900});
    const auto frame = recording::partOfImage(screen, {100, 200, 320, 240});
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_EQ(frame.size(), (platform::SizeF{320, 240}));
    EXPECT_EQ(frame.pixelWidth(), 320);
    // The frame's top row is the screen's row 900 - 200 - 240; its bottom row is 200 up.
    EXPECT_EQ(columnAt(frame, 0, 0), 100);
    EXPECT_EQ(rowAt(frame, 0, 0), 460);
    EXPECT_EQ(columnAt(frame, 319, 239), 419);
    EXPECT_EQ(rowAt(frame, 319, 239), 699);
}

TEST(PreviewCrop, PartsOutsideTheImageAreTransparent) {
    const auto screen = numbered(100, 100, {100, 100});
    const auto frame = recording::partOfImage(screen, {90, -5, 20, 20});
    ASSERT_EQ(frame.pixelWidth(), 20);
    ASSERT_EQ(frame.pixelHeight(), 20);
    EXPECT_EQ(columnAt(frame, 0, 0), 90);
    EXPECT_EQ(rowAt(frame, 0, 0), 85);
    EXPECT_EQ(rowAt(frame, 9, 14), 99);
    const std::uint8_t* outsideRight = frame.row(0) + 10 * 4;
    const std::uint8_t* outsideBelow = frame.row(15);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outsideRight[i], 0);
        EXPECT_EQ(outsideBelow[i], 0);
    }
}

TEST(PreviewCrop, KeepsTheDensityOfADoubleDensityImage) {
    const auto screen = numbered(200, 100, {100, 50});
    const auto frame = recording::partOfImage(screen, {10, 5, 20, 10});
    EXPECT_EQ(frame.size(), (platform::SizeF{20, 10}));
    EXPECT_EQ(frame.pixelWidth(), 40);
    EXPECT_EQ(frame.pixelHeight(), 20);
    EXPECT_EQ(columnAt(frame, 0, 0), 20);
    EXPECT_EQ(rowAt(frame, 0, 0), 100 - 30);
}

TEST(PreviewCrop, NoImageOrAnEmptyRegionGivesNoImage) {
    EXPECT_TRUE(recording::partOfImage(platform::Image{}, {0, 0, 10, 10}).isEmpty());
    const auto screen = numbered(10, 10, {10, 10});
    EXPECT_TRUE(recording::partOfImage(screen, {0, 0, 0, 10}).isEmpty());
    EXPECT_TRUE(recording::partOfImage(screen, {0, 0, 1e12, 10}).isEmpty());
}

}  // namespace
