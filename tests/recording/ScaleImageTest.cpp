#include "recording/ScaleImage.h"

#include <gtest/gtest.h>

#include "recording/OutputSizeRule.h"
#include "recording/RefreshInterval.h"

namespace {

platform::Image blank(int width, int height) {
    return platform::Image::fromBgra(width, height, width * 4,
                                     std::vector<std::uint8_t>(std::size_t(width) * height * 4));
}

TEST(ScaleImage, ShortSideFollowsTheSinglePrecisionRatio) {
    struct Case {
        platform::SizeF in;
        float percentage;
        platform::SizeF out;
    };
    const Case cases[] = {
        {{1000, 2000}, 50, {500, 1000}},
        {{2880, 1800}, 50, {1440, 900}},
        {{3024, 1964}, 50, {1512, static_cast<double>(982.00006f)}},
        {{1964, 3024}, 50, {static_cast<double>(982.00006f), 1512}},
        {{100, 100}, 200, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.width << "x" << c.in.height);
        EXPECT_EQ(recording::scaledSizeByPercentage(c.in, c.percentage), c.out);
    }
    EXPECT_NE(recording::scaledSizeByPercentage({3024, 1964}, 50).height, 982.0);
}

TEST(ScaleImage, ImageKeepsItsPixelsAtTheNewSize) {
    const auto image = blank(8, 4);
    const auto scaled = recording::Scale_Image_By_Percentage(image, 50);
    EXPECT_TRUE(scaled.sharesPixelsWith(image));
    EXPECT_EQ(scaled.size(), (platform::SizeF{4, 2}));
    EXPECT_EQ(scaled.pixelWidth(), 8);
}

TEST(OutputSizeRule, HalvesOnlyAGrabOfExactlyTwiceTheScreenWidth) {
    struct Case {
        const char* name;
        double screenWidth;
        int grabWidth;
        int grabHeight;
        platform::SizeF stored;
    };
    const Case cases[] = {
        {"two pixels per point", 1440, 2880, 1800, {1440, 900}},
        {"one pixel per point", 1440, 1440, 900, {1440, 900}},
        {"fractional screen width truncates", 1440.5, 2880, 1800, {1440, 900}},
        {"one pixel too wide", 1440, 2881, 1800, {2881, 1800}},
        {"two screens side by side", 1440, 4320, 900, {4320, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stored =
            recording::applyOutputSizeRule(blank(c.grabWidth, c.grabHeight), c.screenWidth);
        EXPECT_EQ(stored.size(), c.stored);
        EXPECT_EQ(stored.pixelWidth(), c.grabWidth);
    }
}

TEST(OutputSizeRule, ATaggedGrabIsMeasuredInPixelsAndNoGrabGivesNone) {
    const auto tagged = blank(2880, 1800).withSize({1, 1});
    EXPECT_EQ(recording::applyOutputSizeRule(tagged, 1440).size(), (platform::SizeF{1440, 900}));
    EXPECT_TRUE(recording::applyOutputSizeRule(platform::Image{}, 1440).isEmpty());
}

TEST(RefreshInterval, IsTheSinglePrecisionReciprocal) {
    EXPECT_EQ(recording::refreshIntervalSeconds(5), 0.2f);
    EXPECT_EQ(recording::refreshIntervalSeconds(60), 1.0f / 60.0f);
    EXPECT_NE(static_cast<double>(recording::refreshIntervalSeconds(60)), 1.0 / 60.0);
    EXPECT_EQ(recording::refreshIntervalSeconds(0), 1.0f);
}

}  // namespace
