#include "gifencoder/FrameScaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gifencoder {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The source pixels that make up one output pixel along one axis, with weights adding up to
// kWeightOne.
struct Taps {
    int first = 0;
    std::vector<int> weights;
};

void normalise(std::vector<double>& raw, Taps& taps) {
    double sum = 0;
    for (double w : raw) {
        sum += w;
    }
    int total = 0;
    std::size_t largest = 0;
    taps.weights.resize(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        taps.weights[i] = static_cast<int>(std::lround(raw[i] / sum * kWeightOne));
        total += taps.weights[i];
        if (raw[i] > raw[largest]) {
            largest = i;
        }
    }
    taps.weights[largest] += kWeightOne - total;
}

Taps areaTaps(int out, double scale, int sourceLength) {
    const double from = out * scale;
    const double to = std::min((out + 1) * scale, static_cast<double>(sourceLength));
    Taps taps;
    taps.first = static_cast<int>(std::floor(from));
    std::vector<double> raw;
    for (int s = taps.first; s < to; ++s) {
        raw.push_back(std::min<double>(s + 1, to) - std::max<double>(s, from));
    }
    normalise(raw, taps);
    return taps;
}

Taps linearTaps(int out, double scale, int sourceLength) {
    const double centre = std::clamp((out + 0.5) * scale - 0.5, 0.0, sourceLength - 1.0);
    Taps taps;
    taps.first = std::min(static_cast<int>(std::floor(centre)), sourceLength - 1);
    const double fraction = centre - taps.first;
    std::vector<double> raw{1.0 - fraction};
    if (taps.first + 1 < sourceLength) {
        raw.push_back(fraction);
    }
    normalise(raw, taps);
    return taps;
}

std::vector<Taps> axisTaps(int sourceLength, int outputLength) {
    const double scale = static_cast<double>(sourceLength) / outputLength;
    std::vector<Taps> taps(static_cast<std::size_t>(outputLength));
    for (int out = 0; out < outputLength; ++out) {
        taps[out] = scale >= 1.0 ? areaTaps(out, scale, sourceLength)
                                 : linearTaps(out, scale, sourceLength);
    }
    return taps;
}

RgbaFrame copyAsRgba(const platform::Image& image) {
    RgbaFrame frame{image.pixelWidth(), image.pixelHeight(), {}};
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    std::uint8_t* out = frame.rgba.data();
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* in = image.row(y);
        for (int x = 0; x < frame.width; ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
    return frame;
}

}  // namespace

RgbaFrame scaleToOutput(const platform::Image& image, int width, int height) {
    if (image.pixelWidth() == width && image.pixelHeight() == height) {
        return copyAsRgba(image);
    }
    const std::vector<Taps> across = axisTaps(image.pixelWidth(), width);
    const std::vector<Taps> down = axisTaps(image.pixelHeight(), height);

    // Rows narrowed first, kept with 8 extra bits so the second pass rounds once.
    const std::size_t rowLength = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint16_t> narrowed(rowLength * image.pixelHeight());
    for (int y = 0; y < image.pixelHeight(); ++y) {
        const std::uint8_t* in = image.row(y);
        std::uint16_t* out = &narrowed[rowLength * y];
        for (int x = 0; x < width; ++x, out += 3) {
            const Taps& taps = across[x];
            std::uint32_t b = 0, g = 0, r = 0;
            const std::uint8_t* p = in + static_cast<std::ptrdiff_t>(taps.first) * 4;
            for (int w : taps.weights) {
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
                p += 4;
            }
            constexpr int kShift = kWeightBits - 8;
            out[0] = static_cast<std::uint16_t>((r + (1 << (kShift - 1))) >> kShift);
            out[1] = static_cast<std::uint16_t>((g + (1 << (kShift - 1))) >> kShift);
            out[2] = static_cast<std::uint16_t>((b + (1 << (kShift - 1))) >> kShift);
        }
    }

    RgbaFrame frame{width, height, {}};
    frame.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<std::uint32_t> sums(rowLength);
    for (int y = 0; y < height; ++y) {
        const Taps& taps = down[y];
        std::fill(sums.begin(), sums.end(), 0u);
        for (std::size_t t = 0; t < taps.weights.size(); ++t) {
            const std::uint32_t w = static_cast<std::uint32_t>(taps.weights[t]);
            const std::uint16_t* in = &narrowed[rowLength * (taps.first + t)];
            for (std::size_t i = 0; i < rowLength; ++i) {
                sums[i] += w * in[i];
            }
        }
        std::uint8_t* out = &frame.rgba[static_cast<std::size_t>(y) * width * 4];
        constexpr int kShift = kWeightBits + 8;
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c) {
                out[c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(
                    (sums[x * 3 + c] + (1u << (kShift - 1))) >> kShift, 255));
            }
            out[3] = 255;
        }
    }
    return frame;
}

}  // namespace gifencoder
