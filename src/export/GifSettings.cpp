#include "export/GifSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "export/FrameTiming.h"
#include "platform/qt/TextNumbers.h"

namespace exporting {
namespace {

// refW / refH in double, then rounded to single precision; nothing when it is not a usable ratio.
std::optional<float> aspectOf(const std::optional<platform::SizeF>& reference) {
    if (!reference) {
        return std::nullopt;
    }
    double ratio = reference->width / reference->height;
    if (!std::isfinite(ratio) || ratio <= 0.0 || ratio > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    float aspect = static_cast<float>(ratio);
    if (aspect == 0.0f) {
        return std::nullopt;
    }
    return aspect;
}

std::optional<float> typedValue(std::string_view text) {
    float value = platform::floatValue(text);
    if (value == 0.0f || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string formatLong(double value) {
    return std::to_string(truncateToInt64(value));
}

}  // namespace

std::optional<platform::SizeF> gifReferenceSize(int typeScreenCapture,
                                                const platform::RectF& screenRegion,
                                                const std::optional<platform::SizeF>& screenImage) {
    if (typeScreenCapture == 1) {
        return screenRegion.size();
    }
    if (typeScreenCapture == 0) {
        return screenImage;
    }
    return std::nullopt;
}

std::int64_t truncateToInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::optional<DimensionTexts> originalDimensionTexts(
    const std::optional<platform::SizeF>& reference) {
    if (!reference) {
        return std::nullopt;
    }
    return DimensionTexts{formatLong(reference->width), formatLong(reference->height)};
}

std::optional<DimensionTexts> dimensionsForTypedWidth(
    const std::optional<platform::SizeF>& reference, std::string_view widthText) {
    std::optional<float> aspect = aspectOf(reference);
    std::optional<float> width = typedValue(widthText);
    if (!aspect || !width) {
        return std::nullopt;
    }
    float height = std::ceil(*width / *aspect);
    return DimensionTexts{formatLong(*width), formatLong(height)};
}

std::optional<DimensionTexts> dimensionsForTypedHeight(
    const std::optional<platform::SizeF>& reference, std::string_view heightText) {
    std::optional<float> aspect = aspectOf(reference);
    std::optional<float> height = typedValue(heightText);
    if (!aspect || !height) {
        return std::nullopt;
    }
    float width = std::ceil(*aspect * *height);
    return DimensionTexts{formatLong(width), formatLong(*height)};
}

int originalRateIndex(std::uint64_t recordFps) {
    if (recordFps < 1) {
        return 0;
    }
    if (recordFps > kGifRateCount) {
        return kGifRateCount - 1;
    }
    return static_cast<int>(recordFps) - 1;
}

std::int64_t gifFrameRate(int selectedIndex, std::uint64_t recordFps) {
    if (selectedIndex >= 0 && selectedIndex < kGifRateCount) {
        return selectedIndex + 1;
    }
    return originalRateIndex(recordFps) + 1;
}

RateNote gifRateNote(std::uint64_t recordFps, std::int64_t chosenRate) {
    const std::uint64_t chosen = chosenRate < 1 ? 1 : static_cast<std::uint64_t>(chosenRate);
    const std::uint64_t plays = effectiveOutputRate(recordFps, chosen, kGifTimebase);
    if (plays >= chosen) {
        return {};
    }
    const std::uint64_t record = std::max<std::uint64_t>(recordFps, 1);
    return {
        plays < std::min(chosen, record) ? RateLowering::GifFastest : RateLowering::RecordingRate,
        plays};
}

}  // namespace exporting
