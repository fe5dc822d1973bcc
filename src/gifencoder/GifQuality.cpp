#include "gifencoder/GifQuality.h"

#include <algorithm>

namespace gifencoder {

namespace {

constexpr int kLossless = 100;

int clampedQuality(int quality) {
    return std::clamp(quality, 1, kLossless);
}

}  // namespace

int quantiserQualityFor(int quality, int otherwise) {
    return std::min(otherwise, clampedQuality(quality));
}

int toleranceFor(int quality) {
    return (kLossless - clampedQuality(quality)) / 16;
}

int lossyBoundFor(int quality) {
    // Squared distance grows with the square of the step, so the setting feels even.
    const int step = (kLossless - clampedQuality(quality)) * 2 / 5;
    return step * step * 2;
}

int coloursFor(int maxColours) {
    return std::clamp(maxColours, 2, 256);
}

}  // namespace gifencoder
