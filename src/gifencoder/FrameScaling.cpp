#include "gifencoder/FrameScaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gifencoder {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr double kLobes = 3.0;

double sinc(double x) {
    if (std::abs(x) < 1e-9) {
        return 1.0;
    }
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos(double x) {
    return std::abs(x) >= kLobes ? 0.0 : sinc(x) * sinc(x / kLobes);
}

// Weights over the source pixels around `centre`; pixels past an edge count as the edge pixel.
OutputScaler::Taps tapsAround(double centre, double support, double stretch, int sourceLength) {
    const int from = static_cast<int>(std::ceil(centre - support));
    const int to = static_cast<int>(std::floor(centre + support));
    const int first = std::clamp(from, 0, sourceLength - 1);
    const int last = std::clamp(to, 0, sourceLength - 1);
    std::vector<double> raw(static_cast<std::size_t>(last - first + 1), 0.0);
    for (int s = from; s <= to; ++s) {
        raw[std::clamp(s, 0, sourceLength - 1) - first] += lanczos((s - centre) / stretch);
    }
    double sum = 0;
    for (double w : raw) {
        sum += w;
    }
    OutputScaler::Taps taps;
    taps.first = first;
    taps.weights.resize(raw.size());
    int total = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        taps.weights[i] = static_cast<int>(std::lround(raw[i] / sum * kWeightOne));
        total += taps.weights[i];
        if (raw[i] > raw[largest]) {
            largest = i;
        }
    }
    taps.weights[largest] += kWeightOne - total;
    return taps;
}

std::vector<OutputScaler::Taps> axisTaps(int sourceLength, int outputLength) {
    const double scale = static_cast<double>(sourceLength) / outputLength;
    const double stretch = std::max(scale, 1.0);
    std::vector<OutputScaler::Taps> taps(static_cast<std::size_t>(outputLength));
    for (int out = 0; out < outputLength; ++out) {
        taps[out] = tapsAround((out + 0.5) * scale - 0.5, kLobes * stretch, stretch, sourceLength);
    }
    return taps;
}

// The output range [first, last] whose taps reach into source [from, to].
std::pair<int, int> affectedRange(const std::vector<OutputScaler::Taps>& taps, int from, int to) {
    int first = -1;
    int last = -1;
    for (int out = 0; out < static_cast<int>(taps.size()); ++out) {
        const int tapsFirst = taps[out].first;
        const int tapsLast = tapsFirst + static_cast<int>(taps[out].weights.size()) - 1;
        if (tapsLast >= from && tapsFirst <= to) {
            if (first < 0) {
                first = out;
            }
            last = out;
        }
    }
    return {first, last};
}

std::uint8_t clampToByte(std::int32_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(value, 0, 255));
}

void copyAsRgba(const platform::Image& image, const PixelArea& area, RgbaFrame& frame) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint8_t* in = image.row(y) + static_cast<std::ptrdiff_t>(area.x) * 4;
        std::uint8_t* out = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + area.x) * 4];
        for (int x = 0; x < area.width; ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
}

}  // namespace

OutputScaler::OutputScaler(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      outputWidth_(outputWidth),
      outputHeight_(outputHeight) {
    if (sourceWidth != outputWidth || sourceHeight != outputHeight) {
        across_ = axisTaps(sourceWidth, outputWidth);
        down_ = axisTaps(sourceHeight, outputHeight);
    }
}

RgbaFrame OutputScaler::scale(const platform::Image& image) const {
    RgbaFrame frame{outputWidth_, outputHeight_, {}};
    frame.rgba.resize(static_cast<std::size_t>(outputWidth_) * outputHeight_ * 4);
    rescale(image, {0, 0, outputWidth_, outputHeight_}, frame);
    return frame;
}

PixelArea OutputScaler::affectedOutput(const PixelArea& sourceArea) const {
    if (across_.empty()) {
        return sourceArea;
    }
    auto [left, right] = affectedRange(across_, sourceArea.x, sourceArea.x + sourceArea.width - 1);
    auto [top, bottom] = affectedRange(down_, sourceArea.y, sourceArea.y + sourceArea.height - 1);
    if (left < 0 || top < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void OutputScaler::rescale(const platform::Image& image, const PixelArea& outputArea,
                           RgbaFrame& frame) const {
    if (outputArea.width <= 0 || outputArea.height <= 0) {
        return;
    }
    if (across_.empty()) {
        copyAsRgba(image, outputArea, frame);
        return;
    }
    // The source rows the area's output rows need, narrowed first to the area's columns and kept
    // with 6 extra bits so the second pass rounds once.
    const Taps& firstRow = down_[outputArea.y];
    const Taps& lastRow = down_[outputArea.y + outputArea.height - 1];
    const int rowFrom = firstRow.first;
    const int rowTo = lastRow.first + static_cast<int>(lastRow.weights.size()) - 1;
    const std::size_t rowLength = static_cast<std::size_t>(outputArea.width) * 3;
    std::vector<std::int32_t> narrowed(rowLength * static_cast<std::size_t>(rowTo - rowFrom + 1));
    constexpr int kNarrowShift = kWeightBits - 6;
    for (int y = rowFrom; y <= rowTo; ++y) {
        const std::uint8_t* in = image.row(y);
        std::int32_t* out = &narrowed[rowLength * static_cast<std::size_t>(y - rowFrom)];
        for (int x = outputArea.x; x < outputArea.x + outputArea.width; ++x, out += 3) {
            const Taps& taps = across_[x];
            std::int32_t b = 0, g = 0, r = 0;
            const std::uint8_t* p = in + static_cast<std::ptrdiff_t>(taps.first) * 4;
            for (int w : taps.weights) {
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
                p += 4;
            }
            constexpr std::int32_t kHalf = 1 << (kNarrowShift - 1);
            out[0] = (r + kHalf) >> kNarrowShift;
            out[1] = (g + kHalf) >> kNarrowShift;
            out[2] = (b + kHalf) >> kNarrowShift;
        }
    }
    // 32 bits hold it: narrowed values stay below 2^15 and the weights' magnitudes add up to
    // well under 2^15.
    std::vector<std::int32_t> sums(rowLength);
    constexpr int kShift = kWeightBits + 6;
    constexpr std::int32_t kHalf = 1 << (kShift - 1);
    for (int y = outputArea.y; y < outputArea.y + outputArea.height; ++y) {
        const Taps& taps = down_[y];
        std::fill(sums.begin(), sums.end(), 0);
        for (std::size_t t = 0; t < taps.weights.size(); ++t) {
            const std::int32_t w = taps.weights[t];
            const std::int32_t* in =
                &narrowed[rowLength * static_cast<std::size_t>(taps.first + int(t) - rowFrom)];
            for (std::size_t i = 0; i < rowLength; ++i) {
                sums[i] += w * in[i];
            }
        }
        std::uint8_t* out =
            &frame.rgba[(static_cast<std::size_t>(y) * frame.width + outputArea.x) * 4];
        for (int x = 0; x < outputArea.width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c) {
                out[c] = clampToByte((sums[x * 3 + c] + kHalf) >> kShift);
            }
            out[3] = 255;
        }
    }
}

RgbaFrame scaleToOutput(const platform::Image& image, int width, int height) {
    return OutputScaler(image.pixelWidth(), image.pixelHeight(), width, height).scale(image);
}

}  // namespace gifencoder
