#include "recording/DesktopGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

platform::Image grabOf(int width, int height) {
    return platform::Image::fromBgra(
        width, height, width * 4,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
}

TEST(GrabPixelDensity, FromTheWholeDesktopNeverFromOneMonitorsWidth) {
    const struct Case {
        const char* name;
        platform::SizeF desktop;
        int grabWidth, grabHeight;
        double devicePixelRatio;
        double density;
    } cases[] = {
        {"two 1440x900 monitors side by side", {2880, 900}, 2880, 900, 1.0, 1.0},
        {"one monitor, one pixel a point", {1440, 900}, 1440, 900, 1.0, 1.0},
        {"one monitor, two pixels a point", {1440, 900}, 2880, 1800, 2.0, 2.0},
        {"two monitors at two pixels a point", {2880, 900}, 5760, 1800, 2.0, 2.0},
        {"fractional scaling", {1280, 720}, 1920, 1080, 1.5, 1.5},
        {"odd size rounds to a whole density", {1366, 768}, 2733, 1536, 1.0, 2.0},
        {"the desktop's size disagrees: the ratio", {1440, 900}, 2880, 900, 1.0, 1.0},
        {"the desktop's size disagrees, ratio 2", {1440, 900}, 2880, 900, 2.0, 2.0},
        {"no desktop size", {0, 0}, 2880, 1800, 2.0, 2.0},
        {"nothing known", {0, 0}, 2880, 1800, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(
            recording::grabPixelDensity(c.desktop, c.grabWidth, c.grabHeight, c.devicePixelRatio),
            c.density);
    }
}

TEST(ApplyGrabDensity, GivesTheGrabItsSizeInPoints) {
    const struct Case {
        int width, height;
        double density;
        platform::SizeF size;
    } cases[] = {
        {2880, 900, 1.0, {2880, 900}},  // side by side: not halved
        {2880, 1800, 2.0, {1440, 900}},
        {3024, 1964, 2.0, {1512, 982.0000610351562}},  // the 50 % scaling's own rounding
        {1920, 1080, 1.5, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.density);
        const platform::Image grab = grabOf(c.width, c.height);
        const platform::Image stored = recording::applyGrabDensity(grab, c.density);
        EXPECT_TRUE(stored.sharesPixelsWith(grab));
        EXPECT_NEAR(stored.size().width, c.size.width, 1e-3);
        EXPECT_NEAR(stored.size().height, c.size.height, 1e-3);
    }
    EXPECT_TRUE(recording::applyGrabDensity(platform::Image(), 1.0).isEmpty());
}

// Monitors in Qt's top-left desktop points; the region from the monitor's lower-left corner.
TEST(RegionInDesktopImage, MovesTheRegionToItsMonitorsPlaceInTheWholeDesktop) {
    const platform::RectF region{100, 200, 320, 240};
    const struct Case {
        const char* name;
        platform::RectF monitor;
        platform::RectF desktop;
        platform::RectF inImage;
    } cases[] = {
        {"the monitor at the origin", {0, 0, 1440, 900}, {0, 0, 2880, 900}, {100, 200, 320, 240}},
        {"the right one of two", {1440, 0, 1440, 900}, {0, 0, 2880, 900}, {1540, 200, 320, 240}},
        // A 1920x1080 monitor beside a 1440x900 one, both at the top: the smaller one's lower
        // edge is 180 points above the desktop's.
        {"a lower monitor beside a taller one",
         {1920, 0, 1440, 900},
         {0, 0, 3360, 1080},
         {2020, 380, 320, 240}},
        {"the lower one of two stacked",
         {0, 900, 1440, 900},
         {0, 0, 1440, 1800},
         {100, 200, 320, 240}},
        {"the upper one of two stacked",
         {0, 0, 1440, 900},
         {0, 0, 1440, 1800},
         {100, 1100, 320, 240}},
        {"a desktop left of the origin",
         {0, 0, 1440, 900},
         {-1440, 0, 2880, 900},
         {1540, 200, 320, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recording::regionInDesktopImage(region, c.monitor, c.desktop), c.inImage);
    }
}

}  // namespace
