#include "platform/wayland/StreamPixels.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::StreamPixelFormat;

// Each layout of a pixel whose channels are told apart (R 0x11, G 0x22, B 0x33, pad/alpha 0x44)
// must come out as B G R and an opaque alpha, whatever the fourth byte held.
TEST(StreamPixels, EveryLayoutBecomesOpaqueBgra) {
    struct Case {
        const char* name;
        StreamPixelFormat format;
        std::array<std::uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {"BGRx", StreamPixelFormat::BGRx, {0x33, 0x22, 0x11, 0x44}},
        {"BGRA", StreamPixelFormat::BGRA, {0x33, 0x22, 0x11, 0x44}},
        {"RGBx", StreamPixelFormat::RGBx, {0x11, 0x22, 0x33, 0x44}},
        {"RGBA", StreamPixelFormat::RGBA, {0x11, 0x22, 0x33, 0x00}},
        {"xRGB", StreamPixelFormat::xRGB, {0x44, 0x11, 0x22, 0x33}},
        {"xBGR", StreamPixelFormat::xBGR, {0x44, 0x33, 0x22, 0x11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<std::uint8_t, 4> out{};
        platform::convertToBgra(c.format, c.bytes.data(), 4, out.data(), 4, 1, 1);
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0x33, 0x22, 0x11, 0xFF}));
    }
}

// A source stride wider than the row (padding the portal adds) is skipped, and the target's
// own stride is kept: nothing is written past a row's pixels.
TEST(StreamPixels, KeepsBothStridesAndWritesOnlyThePixels) {
    const int width = 2;
    const int height = 3;
    const int sourceStride = 12;  // one pixel of padding
    const int targetStride = 10;  // two bytes the conversion must not touch
    std::vector<std::uint8_t> source(sourceStride * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &source[y * sourceStride + 4 * x];
            p[0] = static_cast<std::uint8_t>(10 * y + x);  // R of RGBx
            p[1] = 0x80;
            p[2] = 0x01;
            p[3] = 0x00;
        }
    }
    std::vector<std::uint8_t> target(targetStride * height, 0xAB);
    platform::convertToBgra(StreamPixelFormat::RGBx, source.data(), sourceStride, target.data(),
                            targetStride, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &target[y * targetStride + 4 * x];
            EXPECT_EQ(p[0], 0x01);
            EXPECT_EQ(p[1], 0x80);
            EXPECT_EQ(p[2], 10 * y + x);
            EXPECT_EQ(p[3], 0xFF);
        }
        EXPECT_EQ(target[y * targetStride + 8], 0xAB);
        EXPECT_EQ(target[y * targetStride + 9], 0xAB);
    }
}

}  // namespace
