#include "platform/Image.h"

#include <atomic>
#include <thread>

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

// Pixels lent by their owner (a shared-memory frame) go back exactly once, when the last copy
// goes, whichever thread drops it.
TEST(Image, SharedPixelsGoBackOnceWhenTheLastCopyGoes) {
    static std::uint8_t pixels[16] = {};
    std::atomic<int> returned{0};
    auto image = platform::Image::fromSharedBgra(
        2, 2, 8, std::shared_ptr<const std::uint8_t>(pixels, [&](const std::uint8_t*) {
            returned.fetch_add(1);
        }));
    EXPECT_EQ(image.bits(), pixels);
    EXPECT_EQ(image.size(), (platform::SizeF{2, 2}));
    platform::Image copy = image.withSize({1, 1});
    EXPECT_TRUE(copy.sharesPixelsWith(image));
    image = {};
    EXPECT_EQ(returned.load(), 0);
    std::thread([held = std::move(copy)]() mutable { held = {}; }).join();
    EXPECT_EQ(returned.load(), 1);
}

}  // namespace
