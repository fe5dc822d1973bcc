#include "export/FrameTiming.h"

#include <algorithm>

namespace exporting {

namespace {

// round(count × ticks / rate), whole seconds apart so that only the rest is rounded.
std::uint64_t ticksAt(std::uint64_t count, std::uint64_t rate, std::uint64_t ticks) {
    const std::uint64_t whole = count / rate;
    const std::uint64_t rest = count % rate;
    return whole * ticks + (rest * ticks + rate / 2) / rate;
}

// ceil(selected × rate / recordRate): the output frames that start within the clip.
std::uint64_t outputFrameCount(std::uint64_t selected, std::uint64_t rate,
                               std::uint64_t recordRate) {
    const std::uint64_t whole = selected / recordRate;
    const std::uint64_t rest = selected % recordRate;
    return whole * rate + (rest * rate + recordRate - 1) / recordRate;
}

constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

std::uint64_t effectiveOutputRate(std::uint64_t recordFps, std::uint64_t outputFps,
                                  Timebase timebase) {
    const std::uint64_t fastest = std::max<std::uint64_t>(
        timebase.ticksPerSecond / std::max<std::uint64_t>(timebase.shortestDelay, 1), 1);
    const std::uint64_t recordRate = std::max<std::uint64_t>(recordFps, 1);
    return std::clamp<std::uint64_t>(std::min(outputFps, recordRate), 1, fastest);
}

std::vector<TimedFrame> timedOutputFrames(std::uint64_t selected, std::uint64_t recordFps,
                                          std::uint64_t outputFps, Timebase timebase) {
    std::vector<TimedFrame> frames;
    if (selected == 0) {
        return frames;
    }
    const std::uint64_t recordRate = std::max<std::uint64_t>(recordFps, 1);
    const std::uint64_t rate = effectiveOutputRate(recordRate, outputFps, timebase);
    const std::uint64_t ticks = timebase.ticksPerSecond;
    const std::uint64_t count = outputFrameCount(selected, rate, recordRate);
    const std::uint64_t clipEnd = ticksAt(selected, recordRate, ticks);
    frames.reserve(count);
    for (std::uint64_t j = 0; j < count; ++j) {
        const std::uint64_t start = ticksAt(j, rate, ticks);
        const std::uint64_t end = j + 1 == count ? clipEnd : ticksAt(j + 1, rate, ticks);
        // The selected frame on show at the output frame's start: floor(j × recordRate / rate).
        const std::uint64_t frame = (j / rate) * recordRate + ((j % rate) * recordRate) / rate;
        frames.push_back({frame, end - start});
    }
    // The clip may end just after the last output frame starts: that sliver goes to the frame
    // before, which shows until the end.
    if (frames.size() > 1 && frames.back().delay < timebase.shortestDelay) {
        const std::uint64_t sliver = frames.back().delay;
        frames.pop_back();
        frames.back().delay += sliver;
    }
    frames.back().delay = std::max(frames.back().delay, timebase.shortestDelay);
    return frames;
}

SampledFrames sampleFrames(const std::vector<std::uint64_t>& selected, std::uint64_t recordFps,
                           std::uint64_t outputFps, Timebase timebase) {
    SampledFrames sampled;
    sampled.rate = effectiveOutputRate(recordFps, outputFps, timebase);
    for (const TimedFrame& timed :
         timedOutputFrames(selected.size(), recordFps, outputFps, timebase)) {
        sampled.frames.push_back(selected[timed.frame]);
        sampled.delays.push_back(timed.delay);
    }
    return sampled;
}

trim::TimelineFrames sampledTimeline(const SampledFrames& sampled, Timebase timebase) {
    trim::TimelineFrames frames;
    frames.reserve(sampled.frames.size());
    const std::uint64_t ticks = std::max<std::uint64_t>(timebase.ticksPerSecond, 1);
    for (std::size_t k = 0; k < sampled.frames.size() && k < sampled.delays.size(); ++k) {
        const auto us = sampled.delays[k] * kMicrosecondsPerSecond / ticks;
        frames.push_back({sampled.frames[k], std::chrono::microseconds(us)});
    }
    return frames;
}

}  // namespace exporting
