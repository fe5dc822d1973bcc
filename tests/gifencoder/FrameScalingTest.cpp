#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gifencoder/FrameScaling.h"

namespace {

using gifencoder::RgbaFrame;
using gifencoder::scaleToOutput;

platform::Image bgraImage(int width, int height, auto colourAt) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::array<std::uint8_t, 4> bgra = colourAt(x, y);
            std::copy(bgra.begin(), bgra.end(), &pixels[(std::size_t(y) * width + x) * 4]);
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

std::array<int, 4> rgbaAt(const RgbaFrame& frame, int x, int y) {
    const std::uint8_t* p = &frame.rgba[(std::size_t(y) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(FrameScaling, TheSameSizeIsAnExactCopyInRgbaOrderAndOpaque) {
    platform::Image image = bgraImage(5, 3, [](int x, int y) {
        return std::array<std::uint8_t, 4>{std::uint8_t(x * 40), std::uint8_t(y * 60), 200,
                                           std::uint8_t(x == 2 ? 128 : 255)};
    });
    RgbaFrame frame = scaleToOutput(image, 5, 3);
    ASSERT_EQ(frame.width, 5);
    ASSERT_EQ(frame.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(rgbaAt(frame, x, y), (std::array<int, 4>{200, y * 60, x * 40, 255}));
        }
    }
}

TEST(FrameScaling, HalvingAOnePixelCheckerboardLeavesItsMean) {
    // A one-pixel checkerboard: any filter that samples instead of filtering shows a pattern.
    platform::Image image = bgraImage(16, 12, [](int x, int y) {
        const std::uint8_t v = (x + y) % 2 ? 250 : 10;
        return std::array<std::uint8_t, 4>{v, v, v, 255};
    });
    RgbaFrame frame = scaleToOutput(image, 8, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::array<int, 4> pixel = rgbaAt(frame, x, y);
            // Near the edges the repeated edge pixels tip the balance a little.
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 4;
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(pixel[c], 130, inside ? 1 : 8);
            }
        }
    }
}

TEST(FrameScaling, AFlatPictureStaysFlatAtAnySize) {
    platform::Image image = bgraImage(37, 23, [](int, int) {
        return std::array<std::uint8_t, 4>{30, 140, 220, 255};
    });
    struct Size {
        int width, height;
    };
    for (Size size : {Size{10, 7}, Size{36, 22}, Size{1, 1}, Size{80, 50}, Size{37, 5}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        RgbaFrame frame = scaleToOutput(image, size.width, size.height);
        ASSERT_EQ(frame.rgba.size(), std::size_t(size.width) * size.height * 4);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                ASSERT_EQ(rgbaAt(frame, x, y), (std::array<int, 4>{220, 140, 30, 255}));
            }
        }
    }
}

TEST(FrameScaling, RescalingTheChangedSourceAreaEqualsScalingTheWholeFrame) {
    auto scene = [](int shift) {
        return bgraImage(90, 60, [shift](int x, int y) {
            const bool block = x >= 30 + shift && x < 50 + shift && y >= 20 && y < 35;
            return std::array<std::uint8_t, 4>{std::uint8_t(block ? 250 : x * 2),
                                               std::uint8_t(block ? 10 : y * 4),
                                               std::uint8_t((x * y) % 256), 255};
        });
    };
    const platform::Image before = scene(0);
    const platform::Image after = scene(7);
    const gifencoder::PixelArea changedSource{30, 20, 27, 15};
    struct Size {
        int width, height;
    };
    for (Size size : {Size{90, 60}, Size{45, 30}, Size{31, 17}, Size{140, 100}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        gifencoder::OutputScaler scaler(90, 60, size.width, size.height);
        RgbaFrame patched = scaler.scale(before);
        scaler.rescale(after, scaler.affectedOutput(changedSource), patched);
        EXPECT_EQ(patched.rgba, scaler.scale(after).rgba);
    }
}

TEST(FrameScaling, AShrunkRampKeepsItsEndsAndRisesMonotonically) {
    platform::Image image = bgraImage(300, 2, [](int x, int) {
        const auto v = std::uint8_t(x * 255 / 299);
        return std::array<std::uint8_t, 4>{v, v, v, 255};
    });
    for (int width : {7, 100, 299, 450}) {
        SCOPED_TRACE(width);
        RgbaFrame frame = scaleToOutput(image, width, 2);
        int last = -1;
        for (int x = 0; x < width; ++x) {
            const int v = rgbaAt(frame, x, 1)[0];
            EXPECT_GE(v, last);
            last = v;
        }
        EXPECT_LE(rgbaAt(frame, 0, 0)[0], 255 / width + 2);
        EXPECT_GE(rgbaAt(frame, width - 1, 0)[0], 255 - 255 / width - 2);
    }
}

}  // namespace
