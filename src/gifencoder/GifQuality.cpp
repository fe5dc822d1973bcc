#include "gifencoder/GifQuality.h"

#include <algorithm>

namespace gifencoder {

namespace {

constexpr int kLossless = 100;

int clampedQuality(int quality) {
    return std::clamp(quality, 1, kLossless);
}

}  // namespace

// Measured on screencasts: lossy LZW takes off the most for the least loss; a lower quantiser
// target mostly adds dithering noise, so it only follows the setting's lower half.
int quantiserQualityFor(int quality, int otherwise) {
    return quality >= kLossless ? otherwise : std::min(otherwise, clampedQuality(quality) + 40);
}

int toleranceFor(int quality) {
    return (kLossless - clampedQuality(quality)) / 20;
}

int lossyBoundFor(int quality) {
    // Squared distance grows with the square of the step, so the setting feels even.
    const int step = (kLossless - clampedQuality(quality)) * 2 / 5;
    return step * step * 5;
}

int coloursFor(int maxColours) {
    return std::clamp(maxColours, 2, 256);
}

}  // namespace gifencoder
