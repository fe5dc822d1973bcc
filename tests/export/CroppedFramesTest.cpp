#include "export/CroppedFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using trim::CropRect;

// A 5 x 3 image whose pixel (x, y) has blue x and green y, so that a crop shows where it cut.
platform::Image coordinateImage(int width = 5, int height = 3) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

TEST(CroppedImage, KeepsWhatOfTheRectangleLiesOnTheImage) {
    struct Case {
        CropRect crop;
        int x, y, width, height;  // what is kept; width 0 for nothing
    } cases[] = {
        {{1, 1, 3, 1}, 1, 1, 3, 1},    // inside, odd sizes
        {{0, 0, 5, 3}, 0, 0, 5, 3},    // all of it
        {{3, 2, 10, 10}, 3, 2, 2, 1},  // over the right and bottom edges
        {{-2, -1, 4, 3}, 0, 0, 2, 2},  // over the left and top edges
        {{7, 0, 2, 2}, 0, 0, 0, 0},    // beside the image
        {{1, 1, 0, 2}, 0, 0, 0, 0},    // no width
    };
    const platform::Image image = coordinateImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.crop.x << "," << c.crop.y << " " << c.crop.width << "x" << c.crop.height);
        const platform::Image cropped = exporting::croppedImage(image, c.crop);
        if (c.width == 0) {
            EXPECT_TRUE(cropped.isEmpty());
            continue;
        }
        ASSERT_EQ(cropped.pixelWidth(), c.width);
        ASSERT_EQ(cropped.pixelHeight(), c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                EXPECT_EQ(cropped.row(y)[x * 4], c.x + x);
                EXPECT_EQ(cropped.row(y)[x * 4 + 1], c.y + y);
            }
        }
    }
}

TEST(CroppedImage, ShareTheImageWhenTheCropCoversIt) {
    const platform::Image image = coordinateImage();
    EXPECT_TRUE(exporting::croppedImage(image, {-1, -1, 9, 9}).sharesPixelsWith(image));
}

class TwoSizes final : public gifencoder::FrameSource {
  public:
    std::size_t frameCount() const override { return 2; }
    platform::Image frame(std::size_t index) const override {
        return index == 0 ? coordinateImage(5, 3) : coordinateImage(3, 2);
    }
    std::chrono::microseconds duration(std::size_t index) const override {
        return std::chrono::microseconds(100 + index);
    }
};

TEST(CroppedFrames, CropEveryFrameToItsOwnSizeAndKeepTheDurations) {
    auto source = std::make_shared<TwoSizes>();
    EXPECT_EQ(exporting::croppedFrames(source, std::nullopt), source);

    const auto cropped = exporting::croppedFrames(source, CropRect{1, 0, 4, 3});
    ASSERT_EQ(cropped->frameCount(), 2u);
    EXPECT_EQ(cropped->frame(0).pixelWidth(), 4);
    EXPECT_EQ(cropped->frame(1).pixelWidth(), 2);  // the smaller frame after a screen change
    EXPECT_EQ(cropped->frame(1).pixelHeight(), 2);
    EXPECT_EQ(cropped->duration(1), std::chrono::microseconds(101));
}

}  // namespace
