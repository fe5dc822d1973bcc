#include "support/SyntheticFrames.h"

#include <cstdint>
#include <vector>

namespace testsupport {

platform::Image movingBarFrame(int width, int height, int n) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const bool bar = x >= n * 6 && x < n * 6 + 10;
            p[0] = bar ? 30 : 200;
            p[1] = bar ? 60 : static_cast<std::uint8_t>(y * 2);
            p[2] = bar ? 220 : 240;
            p[3] = 255;
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

}  // namespace testsupport
