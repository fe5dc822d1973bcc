#include "platform/Image.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, EmptyByDefault) {
    platform::Image image;
    EXPECT_TRUE(image.isEmpty());
    EXPECT_EQ(image.bits(), nullptr);
    EXPECT_EQ(image.size(), (platform::SizeF{0, 0}));
}

TEST(Image, CopiesShareThePixelsAndKeepTheirOwnNominalSize) {
    auto image = platform::Image::fromBgra(2, 1, 8, std::vector<std::uint8_t>(8, 7));
    EXPECT_EQ(image.size(), (platform::SizeF{2, 1}));
    auto scaled = image.withSize({1.0, 0.5});
    EXPECT_TRUE(scaled.sharesPixelsWith(image));
    EXPECT_EQ(scaled.size(), (platform::SizeF{1.0, 0.5}));
    EXPECT_EQ(image.size(), (platform::SizeF{2, 1}));
}

TEST(Image, RejectsABufferShorterThanTheBitmap) {
    EXPECT_THROW(platform::Image::fromBgra(4, 4, 16, std::vector<std::uint8_t>(63)),
                 std::invalid_argument);
    EXPECT_THROW(platform::Image::fromBgra(4, 1, 8, std::vector<std::uint8_t>(64)),
                 std::invalid_argument);
}

}  // namespace
