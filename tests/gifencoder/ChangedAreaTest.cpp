#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "gifencoder/ChangedArea.h"

namespace {

using gifencoder::changedArea;
using gifencoder::PixelArea;
using gifencoder::RgbaFrame;

RgbaFrame flat(int width, int height) {
    RgbaFrame frame{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 7)};
    return frame;
}

void touch(RgbaFrame& frame, int x, int y, int channel) {
    frame.rgba[(std::size_t(y) * frame.width + x) * 4 + channel] ^= 0x80;
}

TEST(ChangedArea, IsTheSmallestRectangleAroundEveryChangedPixel) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;
        std::optional<PixelArea> expected;
    };
    const Case cases[] = {
        {"nothing changed", {}, std::nullopt},
        {"one pixel inside", {{5, 3}}, PixelArea{5, 3, 1, 1}},
        {"top-left corner", {{0, 0}}, PixelArea{0, 0, 1, 1}},
        {"bottom-right corner", {{15, 9}}, PixelArea{15, 9, 1, 1}},
        {"two pixels span the rectangle", {{12, 1}, {2, 8}}, PixelArea{2, 1, 11, 8}},
        {"left edge on a later row than the right",
         {{14, 2}, {1, 7}, {6, 4}},
         PixelArea{1, 2, 14, 6}},
        {"opposite corners: everything", {{0, 0}, {15, 9}}, PixelArea{0, 0, 16, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbaFrame before = flat(16, 10);
        RgbaFrame after = before;
        int channel = 0;
        for (auto [x, y] : c.changed) {
            touch(after, x, y, channel++ % 4);  // a change in any one channel counts
        }
        EXPECT_EQ(changedArea(before, after), c.expected);
    }
}

TEST(ChangedArea, OneColumnAndOneRowFrames) {
    RgbaFrame column = flat(1, 6);
    RgbaFrame columnAfter = column;
    touch(columnAfter, 0, 4, 2);
    EXPECT_EQ(changedArea(column, columnAfter), (PixelArea{0, 4, 1, 1}));

    RgbaFrame row = flat(6, 1);
    RgbaFrame rowAfter = row;
    touch(rowAfter, 1, 0, 1);
    touch(rowAfter, 3, 0, 3);
    EXPECT_EQ(changedArea(row, rowAfter), (PixelArea{1, 0, 3, 1}));
}

}  // namespace
