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

}  // namespace trim
