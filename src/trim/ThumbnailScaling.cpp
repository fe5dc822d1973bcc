#include "trim/ThumbnailScaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace trim {

namespace {

constexpr int kSamples = 4;

// Where the samples of each output pixel along one axis fall in the source.
std::vector<std::array<int, kSamples>> samplePositions(int source, int target) {
    std::vector<std::array<int, kSamples>> positions(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        for (int k = 0; k < kSamples; ++k) {
            const double at = (i + (k + 0.5) / kSamples) * step;
            positions[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                std::clamp(static_cast<int>(at), 0, source - 1);
        }
    }
    return positions;
}

}  // namespace

platform::Image fitThumbnail(const platform::Image& frame, int width, int height) {
    if (frame.isEmpty() || width <= 0 || height <= 0) {
        return {};
    }
    const int sw = frame.pixelWidth();
    const int sh = frame.pixelHeight();
    const double scale =
        std::min({1.0, static_cast<double>(width) / sw, static_cast<double>(height) / sh});
    const int tw = std::max(1, static_cast<int>(std::lround(sw * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(sh * scale)));
    const auto xs = samplePositions(sw, tw);
    const auto ys = samplePositions(sh, th);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(tw) * th * 4);
    for (int y = 0; y < th; ++y) {
        std::uint8_t* out = pixels.data() + static_cast<std::size_t>(y) * tw * 4;
        for (int x = 0; x < tw; ++x) {
            std::array<unsigned, 4> sum{};
            for (int row : ys[static_cast<std::size_t>(y)]) {
                const std::uint8_t* line = frame.row(row);
                for (int column : xs[static_cast<std::size_t>(x)]) {
                    const std::uint8_t* p = line + static_cast<std::ptrdiff_t>(column) * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[static_cast<std::size_t>(c)] += p[c];
                    }
                }
            }
            for (int c = 0; c < 4; ++c) {
                out[x * 4 + c] = static_cast<std::uint8_t>(
                    (sum[static_cast<std::size_t>(c)] + kSamples * kSamples / 2) /
                    (kSamples * kSamples));
            }
        }
    }
    return platform::Image::fromBgra(tw, th, tw * 4, std::move(pixels));
}

}  // namespace trim
