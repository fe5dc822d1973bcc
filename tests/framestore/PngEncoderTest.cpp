#include "framestore/PngEncoder.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "PngDecoding.h"

namespace {

using framestoretest::decodePng;
using platform::Image;
using platform::SizeF;

constexpr int kColourTypeRgb = 2;
constexpr int kColourTypePalette = 3;
constexpr int kColourTypeRgba = 6;

// An opaque test card with padding at the end of each row, as grabbed screen rows have.
Image opaqueCard(int width, int height, int padding) {
    int stride = width * 4 + padding;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(stride) * height, 0xAB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &bgra[y * stride + x * 4];
            p[0] = static_cast<std::uint8_t>(x * 37 + y);
            p[1] = static_cast<std::uint8_t>(y * 53 + 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 19);
            p[3] = 255;
        }
    }
    return Image::fromBgra(width, height, stride, std::move(bgra));
}

// `colours` distinct opaque colours, one a pixel in order, then the first ones repeated.
Image distinctColours(int width, int height, int colours) {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        const int colour = i % colours;
        bgra[i * 4 + 0] = static_cast<std::uint8_t>(colour * 7);
        bgra[i * 4 + 1] = static_cast<std::uint8_t>(colour >> 8);
        bgra[i * 4 + 2] = static_cast<std::uint8_t>(255 - colour);
        bgra[i * 4 + 3] = 255;
    }
    return Image::fromBgra(width, height, width * 4, std::move(bgra));
}

// Spans of one colour of uneven lengths, ending anywhere in a row; neighbouring colours differ
// in one channel only, so a span that is cut short by a near-same colour shows.
Image unevenSpans(int width, int height) {
    constexpr std::array<std::array<std::uint8_t, 3>, 4> kColours{
        {{0x30, 0x20, 0x10}, {0x31, 0x20, 0x10}, {0x30, 0x21, 0x10}, {0x30, 0x20, 0x11}}};
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        const auto& colour = kColours[static_cast<std::size_t>(i * i / 23) % kColours.size()];
        std::copy(colour.begin(), colour.end(), &bgra[static_cast<std::size_t>(i) * 4]);
        bgra[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    return Image::fromBgra(width, height, width * 4, std::move(bgra));
}

TEST(PngEncoder, OpaqueImageKeepsExactPixelsIndexedOrRgb) {
    using framestore::PngFilter;
    using framestore::PngSettings;
    struct Case {
        const char* what;
        Image image;
        PngSettings settings;
        int colourType;
    };
    const Case cases[] = {
        {"few colours, padded rows: indexed", opaqueCard(7, 5, 12), {}, kColourTypePalette},
        {"indexed with every filter",
         opaqueCard(7, 5, 12),
         {.paletteFilter = PngFilter::Adaptive, .paletteCompressionLevel = 9},
         kColourTypePalette},
        {"palette switched off: RGB",
         opaqueCard(7, 5, 12),
         {.paletteWhenFewColours = false},
         kColourTypeRgb},
        {"libpng defaults, RGB",
         opaqueCard(7, 5, 12),
         {.compressionLevel = 6, .filter = PngFilter::Adaptive, .paletteWhenFewColours = false},
         kColourTypeRgb},
        {"exactly 256 colours: indexed", distinctColours(32, 9, 256), {}, kColourTypePalette},
        {"257 colours: RGB", distinctColours(32, 9, 257), {}, kColourTypeRgb},
        {"257th colour in the last pixel: RGB", distinctColours(257, 1, 257), {}, kColourTypeRgb},
        {"one colour", distinctColours(5, 3, 1), {}, kColourTypePalette},
        {"uneven spans of near-same colours", unevenSpans(13, 11), {}, kColourTypePalette},
        {"after a larger image: indexed", opaqueCard(3, 2, 0), {}, kColourTypePalette},
        {"indexed, Sub filter, rows wider than a block",
         unevenSpans(37, 6),
         {.paletteFilter = PngFilter::Sub},
         kColourTypePalette},
        {"indexed, Up filter",
         unevenSpans(37, 6),
         {.paletteFilter = PngFilter::Up},
         kColourTypePalette},
        {"one pixel", distinctColours(1, 1, 1), {}, kColourTypePalette},
        {"indexed through libdeflate, Sub filter",
         unevenSpans(37, 6),
         {.paletteFilter = PngFilter::Sub, .paletteScreenDeflate = false},
         kColourTypePalette},
        {"257 colours in wide rows: RGB", distinctColours(40, 9, 257), {}, kColourTypeRgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = framestore::PngEncoder(c.settings).encode(c.image);
        ASSERT_TRUE(bytes);
        auto png = decodePng(*bytes);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->colourType, c.colourType);
        EXPECT_FALSE(png->hasAlpha);
        const int width = c.image.pixelWidth();
        const int height = c.image.pixelHeight();
        ASSERT_EQ(png->width, width);
        ASSERT_EQ(png->height, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* in = c.image.row(y) + x * 4;
                const std::uint8_t* out = &png->rgba[(y * width + x) * 4];
                ASSERT_EQ((std::array{out[0], out[1], out[2], out[3]}),
                          (std::array<std::uint8_t, 4>{in[2], in[1], in[0], 255}))
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(PngEncoder, TranslucentImageIsRgbaWithStraightColours) {
    struct Case {
        const char* what;
        std::array<std::uint8_t, 4> premultipliedBgra;
        std::array<std::uint8_t, 4> straightRgba;
    };
    const Case cases[] = {
        {"opaque pixel kept", {10, 20, 30, 255}, {30, 20, 10, 255}},
        {"fully transparent", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"half alpha", {25, 50, 100, 128}, {199, 100, 50, 128}},
        {"rounds half up", {0, 100, 0, 200}, {0, 128, 0, 200}},
        {"white at low alpha", {51, 51, 51, 51}, {255, 255, 255, 51}},
        {"alpha one", {1, 0, 1, 1}, {255, 0, 255, 1}},
        {"colour above alpha clamps", {90, 40, 200, 100}, {255, 102, 230, 100}},
    };
    const int width = static_cast<int>(std::size(cases));
    std::vector<std::uint8_t> bgra;
    for (const Case& c : cases) {
        bgra.insert(bgra.end(), c.premultipliedBgra.begin(), c.premultipliedBgra.end());
    }
    auto bytes = framestore::defaultPngEncoder().encode(Image::fromBgra(width, 1, width * 4, bgra));
    ASSERT_TRUE(bytes);
    auto png = decodePng(*bytes);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->colourType, kColourTypeRgba);
    for (int x = 0; x < width; ++x) {
        SCOPED_TRACE(cases[x].what);
        const std::uint8_t* out = &png->rgba[x * 4];
        EXPECT_EQ((std::array{out[0], out[1], out[2], out[3]}), cases[x].straightRgba);
    }
}

TEST(PngEncoder, OneTranslucentPixelAnywhereMakesTheFileRgba) {
    struct Case {
        int width, x, y;
    };
    // Odd-width rows ending in it, and a run of one colour in wide rows (one colour: indexed).
    const Case cases[] = {{7, 0, 0}, {7, 3, 2}, {7, 6, 4}, {37, 20, 3}, {37, 36, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, at " << c.x << "," << c.y);
        const Image card = c.width == 7 ? opaqueCard(7, 5, 12) : distinctColours(c.width, 5, 1);
        std::vector<std::uint8_t> bgra(card.bits(), card.bits() + card.stride() * 5);
        bgra[c.y * card.stride() + c.x * 4 + 3] = 254;
        auto bytes = framestore::defaultPngEncoder().encode(
            Image::fromBgra(c.width, 5, card.stride(), std::move(bgra)));
        ASSERT_TRUE(bytes);
        auto png = decodePng(*bytes);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->colourType, kColourTypeRgba);
        EXPECT_EQ(png->rgba[(c.y * c.width + c.x) * 4 + 3], 254);
    }
}

TEST(PngEncoder, PhysicalSizeCarriesTheNominalSizeAt72PointsPerInch) {
    struct Case {
        const char* what;
        SizeF points;
        std::uint32_t perMetreX, perMetreY;
    };
    const Case cases[] = {
        {"pixels are points", {8, 4}, 2835, 2835},
        {"double density", {4, 2}, 5669, 5669},
        {"scaled differently per axis", {8, 2}, 2835, 5669},
        {"fractional size", {8.00006, 4}, 2835, 2835},
        {"no nominal size", {0, 0}, 2835, 2835},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = framestore::defaultPngEncoder().encode(opaqueCard(8, 4, 0).withSize(c.points));
        ASSERT_TRUE(bytes);
        auto png = decodePng(*bytes);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->pixelsPerMetreX, c.perMetreX);
        EXPECT_EQ(png->pixelsPerMetreY, c.perMetreY);
    }
}

TEST(PngEncoder, EmptyImageGivesNothing) {
    EXPECT_FALSE(framestore::defaultPngEncoder().encode(Image()));
    EXPECT_FALSE(framestore::defaultPngEncoder().encode(Image::fromBgra(0, 3, 0, {})));
}

}  // namespace
