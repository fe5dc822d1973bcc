#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/x11/X11ImageReader.h"

namespace {

// Rows of every width around the four-pixel steps, into a wider output row, in both byte
// orders: each pixel comes out BGRA with alpha 0xFF and nothing past the row is touched.
TEST(OpaquePixels, EveryWidthAndBothByteOrders) {
    for (bool msbFirst : {false, true}) {
        for (int width = 1; width <= 11; ++width) {
            SCOPED_TRACE(testing::Message() << "width " << width << (msbFirst ? " msb" : " lsb"));
            const int height = 3;
            const int sourceStride = width * 4;
            const int outStride = width * 4 + 8;
            std::vector<std::uint8_t> source(static_cast<std::size_t>(sourceStride) * height);
            for (std::size_t i = 0; i < source.size(); ++i) {
                source[i] = static_cast<std::uint8_t>(i * 37 + 5);
            }
            std::vector<std::uint8_t> out(static_cast<std::size_t>(outStride) * height, 0xAB);
            platform::copyOpaquePixels(source.data(), sourceStride, out.data(), outStride, width,
                                       height, msbFirst);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* from = source.data() + y * sourceStride + 4 * x;
                    const std::uint8_t* to = out.data() + y * outStride + 4 * x;
                    const std::uint8_t expected[4] = {msbFirst ? from[3] : from[0],
                                                      msbFirst ? from[2] : from[1],
                                                      msbFirst ? from[1] : from[2], 0xFF};
                    ASSERT_EQ(std::vector<std::uint8_t>(to, to + 4),
                              std::vector<std::uint8_t>(expected, expected + 4))
                        << x << "," << y;
                }
                for (int pad = width * 4; pad < outStride; ++pad) {
                    ASSERT_EQ(out[y * outStride + pad], 0xAB) << "past the row at " << y;
                }
            }
        }
    }
}

}  // namespace
