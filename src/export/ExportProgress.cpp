#include "export/ExportProgress.h"

#include <algorithm>

namespace exporting {
namespace {

constexpr double kEncodeStart = kPaletteClipShare + kPaletteImageShare;

double clampedFraction(double fraction) {
    return std::clamp(fraction, 0.0, 1.0);
}

}  // namespace

const char* phaseTextKey(ExportPhase phase) {
    switch (phase) {
        case ExportPhase::PaletteClip:
        case ExportPhase::PaletteImage:
            return "IDD_PROGRESS_PALETTE";
        case ExportPhase::EncodeGif:
            return "IDD_PROGRESS_ENCODING_GIF";
        case ExportPhase::EncodeWebp:
            return "IDD_PROGRESS_ENCODING_WEBP";
    }
    return "IDD_PROGRESS_WORKING";
}

std::uint64_t gifEncodeExpectedSeconds(std::uint64_t frames, std::int64_t gifRate) {
    const std::uint64_t rate = gifRate < 1 ? 1 : static_cast<std::uint64_t>(gifRate);
    const std::uint64_t seconds = frames / rate + (frames % rate != 0 ? 1 : 0);
    return seconds == 0 ? 1 : seconds;
}

double encodeFraction(std::int64_t seconds, std::uint64_t expectedSeconds) {
    if (expectedSeconds == 0 || seconds <= 0) {
        return 0.0;
    }
    const double fraction = static_cast<double>(seconds) / static_cast<double>(expectedSeconds);
    return std::min(fraction, kRunningCeiling);
}

double gifBarPercent(ExportPhase phase, double fraction) {
    fraction = clampedFraction(fraction);
    switch (phase) {
        case ExportPhase::PaletteClip:
            return kPaletteClipShare * fraction;
        case ExportPhase::PaletteImage:
            return kPaletteClipShare + kPaletteImageShare * fraction;
        case ExportPhase::EncodeGif:
        case ExportPhase::EncodeWebp:
            break;
    }
    return kEncodeStart + (100.0 - kEncodeStart) * fraction;
}

std::optional<std::uint64_t> webpFramesAdded(std::string_view chunk) {
    constexpr std::string_view kKey = "Added frame #";
    std::optional<std::uint64_t> added;
    for (std::size_t at = chunk.find(kKey); at != std::string_view::npos;
         at = chunk.find(kKey, at + kKey.size())) {
        std::size_t i = at + kKey.size();
        while (i < chunk.size() && chunk[i] == ' ') {
            ++i;
        }
        const std::size_t digits = i;
        std::uint64_t number = 0;
        for (; i < chunk.size() && chunk[i] >= '0' && chunk[i] <= '9'; ++i) {
            number = number * 10 + static_cast<std::uint64_t>(chunk[i] - '0');
        }
        // The number is whole only when the line goes on after it.
        if (i > digits && chunk.substr(i, 3) == " at") {
            added = number + 1;
        }
    }
    return added;
}

BarState webpBar(std::optional<std::uint64_t> framesAdded, std::uint64_t frames, bool ended) {
    if (ended) {
        return {100.0, false};
    }
    if (!framesAdded || frames == 0) {
        return {0.0, true};
    }
    const double fraction = static_cast<double>(*framesAdded) / static_cast<double>(frames);
    return {100.0 * std::min(fraction, kRunningCeiling), false};
}

}  // namespace exporting
