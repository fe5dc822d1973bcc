#include "platform/wayland/StreamScale.h"

#include <gtest/gtest.h>

namespace {

using platform::RectF;
using platform::SizeF;

TEST(StreamScale, PointsBecomeTheStreamsWholePixels) {
    struct Case {
        const char* name;
        RectF points;
        SizeF output;
        SizeF stream;
        RectF expected;
    };
    const Case cases[] = {
        {"scale 1", {10, 20, 300, 200}, {1920, 1080}, {1920, 1080}, {10, 20, 300, 200}},
        {"scale 2", {10, 20, 300, 200}, {1280, 720}, {2560, 1440}, {20, 40, 600, 400}},
        {"scale 1.25 widens to whole pixels",
         {10, 10, 10, 10},
         {1536, 864},
         {1920, 1080},
         {12, 12, 13, 13}},
        {"scale 1.5, exact", {100, 50, 200, 100}, {1280, 720}, {1920, 1080}, {150, 75, 300, 150}},
        {"scale 1.5 with float noise stays exact",
         {100.00000001, 50, 199.99999998, 100},
         {1280, 720},
         {1920, 1080},
         {150, 75, 300, 150}},
        {"clipped to the stream",
         {-10, 700, 100, 100},
         {1280, 720},
         {1920, 1080},
         {0, 1050, 135, 30}},
        {"outside: empty", {2000, 0, 10, 10}, {1280, 720}, {1920, 1080}, {}},
        {"unknown output size: empty", {0, 0, 10, 10}, {0, 0}, {1920, 1080}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::pointsToStreamPixels(c.points, c.output, c.stream), c.expected);
    }
}

}  // namespace
