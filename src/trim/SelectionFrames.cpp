#include "trim/SelectionFrames.h"

#include <algorithm>
#include <cmath>

namespace trim {

namespace {

// 2^64 as a float: every float at or above it is out of the unsigned range.
constexpr float kUint64Limit = 18446744073709551616.0f;

std::uint64_t toFrameNumber(float value) {
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= kUint64Limit) {
        return UINT64_MAX;
    }
    return static_cast<std::uint64_t>(value);
}

}  // namespace

std::uint64_t framesAtPercent(float percent, std::uint64_t frameCount) {
    const float n = static_cast<float>(frameCount);
    const float product = percent * n;
    const float quotient = product / 100.0f;
    return toFrameNumber(std::ceil(quotient));
}

SelectionFrames selectionFrames(float f_Cut_Percent_Menor, float f_Cut_Percent_Maior,
                                std::uint64_t u_Record_Current_Frame) {
    return {framesAtPercent(f_Cut_Percent_Menor, u_Record_Current_Frame),
            framesAtPercent(f_Cut_Percent_Maior, u_Record_Current_Frame)};
}

SelectionFrames selectedFrames(SelectionFrames selection, std::uint64_t frameCount) {
    const std::uint64_t end = std::min(selection.uLastFrame, frameCount);
    const std::uint64_t first = std::min(selection.uFirstFrame, end);
    return {first, end};
}

std::optional<SelectionFrames> playableSelection(SelectionFrames selection,
                                                 std::uint64_t frameCount) {
    if (frameCount == 0) {
        return std::nullopt;
    }
    const std::uint64_t first = std::min(selection.uFirstFrame, frameCount - 1);
    const std::uint64_t last = std::clamp(selection.uLastFrame, first + 1, frameCount);
    return SelectionFrames{first, last};
}

std::optional<std::uint64_t> cutPreviewFrameIndex(PlayStatus m_PlayStatus,
                                                  std::uint64_t uCurrentFrame,
                                                  SelectionFrames selection,
                                                  std::uint64_t frameCount, CutHandle shown) {
    const std::optional<SelectionFrames> playable = playableSelection(selection, frameCount);
    if (!playable) {
        return std::nullopt;
    }
    if (m_PlayStatus == PlayStatus::Stopped) {
        return shown == CutHandle::Menor ? playable->uFirstFrame : playable->uLastFrame - 1;
    }
    return std::clamp(uCurrentFrame, playable->uFirstFrame, playable->uLastFrame - 1);
}

float percentForFrame(std::uint64_t frame, std::uint64_t frameCount) {
    if (frameCount == 0) {
        return 0.0f;
    }
    frame = std::min(frame, frameCount);
    float percent =
        static_cast<float>(static_cast<double>(frame) * 100.0 / static_cast<double>(frameCount));
    // The single-precision ceiling may land one frame off the exact quotient; nudge by ulps.
    constexpr int kMaxNudges = 64;
    for (int i = 0; i < kMaxNudges && framesAtPercent(percent, frameCount) > frame; ++i) {
        percent = std::nextafter(percent, 0.0f);
    }
    for (int i = 0; i < kMaxNudges && framesAtPercent(percent, frameCount) < frame; ++i) {
        percent = std::nextafter(percent, 100.0f);
    }
    return std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace trim
