#include "trim/HandleKeys.h"

#include <algorithm>

#include "trim/SelectionFrames.h"

namespace trim {

namespace {

std::uint64_t steppedFrame(std::uint64_t frame, std::int64_t frames, std::uint64_t low,
                           std::uint64_t high) {
    const auto target = static_cast<std::int64_t>(frame) + frames;
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>(
        target, static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
}

}  // namespace

CutPercents moveCutHandleByFrames(CutPercents percents, CutHandle handle, std::int64_t frames,
                                  std::uint64_t frameCount) {
    percents = orderedCutPercents(percents);
    if (frameCount == 0 || frames == 0) {
        return percents;
    }
    // Single-precision ceilings can land past the list on long recordings; step from its end.
    const std::uint64_t first =
        std::min(framesAtPercent(percents.f_Cut_Percent_Menor, frameCount), frameCount);
    const std::uint64_t last =
        std::min(framesAtPercent(percents.f_Cut_Percent_Maior, frameCount), frameCount);
    if (handle == CutHandle::Menor) {
        const std::uint64_t target = steppedFrame(first, frames, 0, last);
        if (target != first) {
            // Two percentages can name one frame: never let the lower end pass the upper one.
            percents.f_Cut_Percent_Menor =
                std::min(percentForFrame(target, frameCount), percents.f_Cut_Percent_Maior);
        }
    } else {
        const std::uint64_t target = steppedFrame(last, frames, first, frameCount);
        if (target != last) {
            percents.f_Cut_Percent_Maior =
                std::max(percentForFrame(target, frameCount), percents.f_Cut_Percent_Menor);
        }
    }
    return percents;
}

CutPercents moveCutHandleToEnd(CutPercents percents, CutHandle handle, bool toEnd,
                               std::uint64_t frameCount) {
    percents = orderedCutPercents(percents);
    if (frameCount == 0) {
        return percents;
    }
    float& moved =
        handle == CutHandle::Menor ? percents.f_Cut_Percent_Menor : percents.f_Cut_Percent_Maior;
    if (handle == CutHandle::Menor) {
        moved = toEnd ? percentForFrame(frameCount - 1, frameCount) : 0.0f;
        if (toEnd) {
            percents.f_Cut_Percent_Maior = 100.0f;
        }
    } else {
        moved = toEnd ? 100.0f : percentForFrame(1, frameCount);
        if (!toEnd) {
            percents.f_Cut_Percent_Menor = 0.0f;
        }
    }
    return percents;
}

CutHandle handleAtPercent(CutPercents percents, float percent, CutHandle dragged) {
    const bool atMenor = percents.f_Cut_Percent_Menor == percent;
    const bool atMaior = percents.f_Cut_Percent_Maior == percent;
    if (atMenor != atMaior) {
        return atMenor ? CutHandle::Menor : CutHandle::Maior;
    }
    return dragged;
}

}  // namespace trim
