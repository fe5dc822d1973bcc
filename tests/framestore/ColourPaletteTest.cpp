#include "framestore/ColourPalette.h"

#include <array>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

using framestore::ColourPalette;
using framestore::Indexing;
using platform::Image;

// An image whose pixel (x, y) is `pixelOf(x, y)` as B, G, R, A bytes, rows `padding` bytes
// longer than the pixels, the padding not opaque.
Image imageOf(int width, int height, int padding,
              const std::function<std::array<std::uint8_t, 4>(int, int)>& pixelOf) {
    const int stride = width * 4 + padding;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(stride) * height, 0x00);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto pixel = pixelOf(x, y);
            std::memcpy(&bgra[static_cast<std::size_t>(y) * stride + x * 4], pixel.data(), 4);
        }
    }
    return Image::fromBgra(width, height, stride, std::move(bgra));
}

// Runs of one colour of uneven lengths, from a single pixel to whole rows, of `colours` colours;
// neighbouring colours differ in one channel.
Image runs(int width, int height, int colours, int padding = 0) {
    return imageOf(width, height, padding, [=](int x, int y) {
        const int i = y * width + x;
        const int run = (i * i / 97 + i / 41) % colours;
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(run),
                                           static_cast<std::uint8_t>(run >> 8), 0x40, 255};
    });
}

// `colours` colours in turn, `runLength` pixels each, row after row.
Image cycle(int width, int height, int colours, int runLength) {
    return imageOf(width, height, 0, [=](int x, int y) {
        const int colour = (y * width + x) / runLength % colours;
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(colour),
                                           static_cast<std::uint8_t>(colour >> 8), 1, 255};
    });
}

TEST(ColourPalette, IndexedPixelsGiveBackTheImageUnfilteredAndSubFiltered) {
    struct Case {
        const char* what;
        Image image;
    };
    const Case cases[] = {
        {"one pixel", runs(1, 1, 1)},
        {"one colour, wide rows of whole blocks", runs(64, 3, 1)},
        {"few colours, padded rows", runs(37, 9, 5, 12)},
        {"odd width under a block", runs(15, 7, 9)},
        {"a block and one", runs(17, 5, 9)},
        {"long rows", runs(333, 4, 40)},
        {"one column", runs(1, 40, 7)},
        {"exactly 256 colours", cycle(96, 64, 256, 3)},
        {"colours that differ only in alpha's neighbour bytes",
         imageOf(
             40, 2, 0,
             [](int x, int) {
                 return std::array<std::uint8_t, 4>{0, 0, static_cast<std::uint8_t>(x % 3), 255};
             })},
    };
    for (const Case& c : cases) {
        for (const bool sub : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (sub ? ", Sub" : ", unfiltered"));
            const int width = c.image.pixelWidth();
            const int height = c.image.pixelHeight();
            const std::size_t stride = static_cast<std::size_t>(width) + 3;
            std::vector<std::uint8_t> out(stride * height, 0xEE);
            ColourPalette palette;
            ASSERT_EQ(framestore::indexOpaqueColours(c.image, palette, out.data(), stride, sub),
                      Indexing::Indexed);
            for (int y = 0; y < height; ++y) {
                std::uint8_t left = 0;
                for (int x = 0; x < width; ++x) {
                    std::uint8_t index = out[y * stride + x];
                    if (sub) {
                        index = static_cast<std::uint8_t>(index + left);
                        left = index;
                    }
                    ASSERT_LT(index, palette.size) << "at " << x << "," << y;
                    const std::uint8_t* rgb = &palette.rgb[index * 3u];
                    const std::uint8_t* in = c.image.row(y) + x * 4;
                    ASSERT_EQ((std::array{rgb[0], rgb[1], rgb[2]}),
                              (std::array{in[2], in[1], in[0]}))
                        << "at " << x << "," << y;
                }
                // The bytes between rows are not the indexer's.
                for (std::size_t k = width; k < stride; ++k) {
                    ASSERT_EQ(out[y * stride + k], 0xEE) << "row " << y;
                }
            }
        }
    }
}

TEST(ColourPalette, ThePixelThatRulesThePaletteOutIsFoundAnywhere) {
    struct Case {
        const char* what;
        int width, height;
        int x, y;  // where the odd pixel is
        std::array<std::uint8_t, 4> pixel;
        Indexing expected;
    };
    const Case cases[] = {
        {"translucent first pixel", 40, 3, 0, 0, {1, 2, 3, 254}, Indexing::Translucent},
        {"transparent black inside a run", 40, 3, 21, 1, {0, 0, 0, 0}, Indexing::Translucent},
        {"translucent, same colour as the run",
         40,
         3,
         5,
         2,
         {0x40, 0, 0x40, 200},
         Indexing::Translucent},
        {"translucent in the row's tail", 37, 3, 36, 2, {9, 9, 9, 0}, Indexing::Translucent},
        {"translucent in a narrow image", 3, 3, 1, 1, {9, 9, 9, 128}, Indexing::Translucent},
        {"alpha 255 is opaque", 40, 3, 21, 1, {1, 2, 3, 255}, Indexing::Indexed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = imageOf(c.width, c.height, 4, [&](int x, int y) {
            return x == c.x && y == c.y ? c.pixel : std::array<std::uint8_t, 4>{0x40, 0, 0x40, 255};
        });
        std::vector<std::uint8_t> out(static_cast<std::size_t>(c.width) * c.height);
        ColourPalette palette;
        EXPECT_EQ(framestore::indexOpaqueColours(image, palette, out.data(), c.width, true),
                  c.expected);
    }
}

TEST(ColourPalette, A257thColourEndsTheIndexing) {
    for (const int width : {1, 16, 31, 257}) {
        SCOPED_TRACE(width);
        const Image distinct = cycle(width, 2 * 257 / width + 2, 257, 1);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * distinct.pixelHeight());
        ColourPalette palette;
        EXPECT_EQ(framestore::indexOpaqueColours(distinct, palette, out.data(), width, false),
                  Indexing::TooManyColours);
        EXPECT_FALSE(framestore::indexColours(distinct, palette));
    }
}

}  // namespace
