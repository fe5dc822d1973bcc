#include "platform/PointerImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PixelRect;
using platform::PointerImage;

constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 6;

// A 3x2 pointer, hot spot at its second column, every pixel a different opaque colour.
PointerImage opaquePointer() {
    PointerImage pointer{3, 2, 1, 0, {}};
    for (std::uint32_t i = 0; i < 6; ++i) {
        pointer.argb.push_back(0xff000000u | (i + 1) * 0x010203u);
    }
    return pointer;
}

std::vector<std::uint8_t> greyFrame() {
    std::vector<std::uint8_t> frame(kFrameWidth * kFrameHeight * 4, 100);
    for (std::size_t i = 3; i < frame.size(); i += 4) {
        frame[i] = 255;
    }
    return frame;
}

std::uint32_t pixelAt(const std::vector<std::uint8_t>& frame, int x, int y) {
    const std::uint8_t* at = frame.data() + (y * kFrameWidth + x) * 4;
    return static_cast<std::uint32_t>(at[3]) << 24 | at[2] << 16 | at[1] << 8 | at[0];
}

// Where the pointer lands and that exactly those pixels, and no others, take its colours.
TEST(PointerImage, ComposedAtThePointerClippedAtTheEdges) {
    struct Case {
        const char* name;
        int x;
        int y;
        PixelRect box;
    };
    const Case cases[] = {
        {"inside", 4, 2, {3, 2, 3, 2}},
        {"clipped at the left", 0, 2, {0, 2, 2, 2}},
        {"clipped at the top", 4, -1, {3, 0, 3, 1}},
        {"clipped at the right", 7, 2, {6, 2, 2, 2}},
        {"clipped at the bottom", 4, 5, {3, 5, 3, 1}},
        {"clipped at a corner", 8, 5, {7, 5, 1, 1}},
        {"wholly outside", 20, 2, {}},
        {"wholly above", 4, -2, {}},
    };
    const PointerImage pointer = opaquePointer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::pointerBox(pointer, c.x, c.y, kFrameWidth, kFrameHeight), c.box);
        std::vector<std::uint8_t> frame = greyFrame();
        platform::composePointer(frame.data(), kFrameWidth, kFrameHeight, kFrameWidth * 4, pointer,
                                 c.x, c.y);
        for (int y = 0; y < kFrameHeight; ++y) {
            for (int x = 0; x < kFrameWidth; ++x) {
                const bool inBox = x >= c.box.x && x < c.box.x + c.box.width && y >= c.box.y &&
                                   y < c.box.y + c.box.height;
                const int px = x - (c.x - pointer.hotX);
                const int py = y - (c.y - pointer.hotY);
                const std::uint32_t expected =
                    inBox ? pointer.argb[py * pointer.width + px] : 0xff646464u;
                EXPECT_EQ(pixelAt(frame, x, y), expected) << x << "," << y;
            }
        }
    }
}

// Premultiplied source over the frame: result = source + frame * (1 - alpha); alpha stays opaque.
TEST(PointerImage, BlendsPremultipliedAlpha) {
    struct Case {
        const char* name;
        std::uint32_t pointer;
        std::uint32_t expected;  // over a frame of 0x64 (100) in every channel
    };
    const Case cases[] = {
        {"clear", 0x00000000u, 0xff646464u},
        {"opaque black", 0xff000000u, 0xff000000u},
        {"opaque white", 0xffffffffu, 0xffffffffu},
        {"half black: the frame halved", 0x80000000u, 0xff323232u},
        {"half white", 0x80808080u, 0xffb2b2b2u},
        {"quarter red", 0x40400000u, 0xff8b4b4bu},
        {"additive glow with zero alpha", 0x00101010u, 0xff747474u},
        {"a bad value cannot wrap", 0x80ff0000u, 0xffff3232u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> frame = greyFrame();
        const PointerImage pointer{1, 1, 0, 0, {c.pointer}};
        platform::composePointer(frame.data(), kFrameWidth, kFrameHeight, kFrameWidth * 4, pointer,
                                 2, 3);
        EXPECT_EQ(pixelAt(frame, 2, 3), c.expected);
        EXPECT_EQ(pixelAt(frame, 1, 3), 0xff646464u);
    }
}

}  // namespace
