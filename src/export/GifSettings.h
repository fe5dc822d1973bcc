#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

// The arithmetic behind the GIF tab's size and rate controls; the handlers only move texts.
namespace exporting {

struct DimensionTexts {
    std::string width;
    std::string height;
    friend bool operator==(const DimensionTexts&, const DimensionTexts&) = default;
};

// The recording's own size: the capture rectangle in region mode (1), the last screen image in
// full-screen mode (0), nothing for any other mode or when full screen has no image yet.
std::optional<platform::SizeF> gifReferenceSize(int typeScreenCapture,
                                                const platform::RectF& screenRegion,
                                                const std::optional<platform::SizeF>& screenImage);

// Truncation toward zero that saturates at the 64-bit range; NaN gives 0.
std::int64_t truncateToInt64(double value);

// The texts for "original size": the reference size truncated toward zero.
std::optional<DimensionTexts> originalDimensionTexts(
    const std::optional<platform::SizeF>& reference);

// Width typed with kept proportions: both new texts, or nothing when the texts stay unchanged (no
// usable reference, a width of 0, a text that does not start with a finite number).
std::optional<DimensionTexts> dimensionsForTypedWidth(
    const std::optional<platform::SizeF>& reference, std::string_view widthText);

// Height typed with kept proportions; same rules as the width.
std::optional<DimensionTexts> dimensionsForTypedHeight(
    const std::optional<platform::SizeF>& reference, std::string_view heightText);

// Number of entries in the frame-rate list; the entry at index i shows i + 1.
inline constexpr int kGifRateCount = 60;

// The list entry that shows the recording's rate; a rate outside 1..60 selects the nearest entry.
int originalRateIndex(std::uint64_t recordFps);

// The GIF frame rate of the selected entry; with no valid selection, the recording's rate brought
// into 1..60.
std::int64_t gifFrameRate(int selectedIndex, std::uint64_t recordFps);

// Why the exports play at a lower rate than the chosen one.
enum class RateLowering {
    None,
    RecordingRate,  // the chosen rate is above the recording's: every frame once, at its rate
    GifFastest,     // a GIF plays at 50 fps at most: frames are left out
};

struct RateNote {
    RateLowering reason = RateLowering::None;
    std::uint64_t rate = 0;  // the rate the GIF plays at
    friend bool operator==(const RateNote&, const RateNote&) = default;
};

// What the Save tab says beside the rate for a recording at `recordFps` with `chosenRate`.
RateNote gifRateNote(std::uint64_t recordFps, std::int64_t chosenRate);

}  // namespace exporting
