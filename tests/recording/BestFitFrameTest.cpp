#include "recording/BestFitFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(BestFitFrame, StepsInFiftiethsOfTheImageWidth) {
    struct Case {
        const char* name;
        platform::SizeF image;
        platform::SizeF container;
        platform::RectF expected;
    };
    const Case cases[] = {
        {"shrink", {1440, 900}, {500, 300}, {19.6, 6.0, 460.8, 288}},
        {"shrink from double size", {2880, 1800}, {500, 300}, {19.6, 6.0, 460.8, 288}},
        {"grow square", {100, 100}, {500, 300}, {100, 0, 300, 300}},
        {"grow short of the container", {320, 240}, {500, 300}, {51.6, 1.2, 396.8, 297.6}},
        {"exact", {500, 300}, {500, 300}, {0, 0, 500, 300}},
        {"grow to an exact fit", {250, 125}, {500, 250}, {0, 0, 500, 250}},
        // The single-precision ratio 1.6666666 puts 500 wide at 300.00002 high: one step short.
        {"ratio rounding", {250, 150}, {500, 300}, {2.5, 1.5, 495, 297}},
        {"larger in one dimension only", {300, 800}, {500, 280}, {199, 4, 102, 272}},
        {"zero image", {0, 0}, {500, 300}, {0, 0, 0, 0}},
        {"zero width", {0, 300}, {500, 300}, {0, 0, 0, 0}},
        {"zero height", {300, 0}, {500, 300}, {0, 0, 0, 0}},
        {"empty container", {1440, 900}, {0, 300}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::RectF fit = recording::return_Best_Fit_Frame(c.image, c.container);
        EXPECT_NEAR(fit.x, c.expected.x, 1e-3);
        EXPECT_NEAR(fit.y, c.expected.y, 1e-3);
        EXPECT_NEAR(fit.width, c.expected.width, 1e-3);
        EXPECT_NEAR(fit.height, c.expected.height, 1e-3);
        EXPECT_LE(fit.width, c.container.width);
        EXPECT_LE(fit.height, c.container.height);
    }
}

TEST(BestFitFrame, CentreIsRoundedToSinglePrecision) {
    const platform::RectF fit = recording::return_Best_Fit_Frame({1440, 900}, {500, 300});
    EXPECT_EQ(fit.x, static_cast<double>(static_cast<float>((500 - fit.width) * 0.5)));
    EXPECT_EQ(fit.y, static_cast<double>(static_cast<float>((300 - fit.height) * 0.5)));
}

}  // namespace
