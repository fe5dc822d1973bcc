#include "export/TimelineSampling.h"

#include <algorithm>
#include <cmath>

#include "export/GifExportPlan.h"

namespace exporting {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

// round(us × ticks / 1 s) without overflow for any timeline a recording can hold.
std::uint64_t ticksOf(std::int64_t us, std::uint64_t ticks) {
    const auto whole = static_cast<std::uint64_t>(us / kMicrosecondsPerSecond);
    const auto rest = static_cast<std::uint64_t>(us % kMicrosecondsPerSecond);
    return whole * ticks + (rest * ticks + kMicrosecondsPerSecond / 2) / kMicrosecondsPerSecond;
}

std::vector<std::uint64_t> recordedNumbers(const trim::TimelineFrames& frames) {
    std::vector<std::uint64_t> numbers;
    numbers.reserve(frames.size());
    for (const trim::TimelineFrame& frame : frames) {
        numbers.push_back(frame.recorded);
    }
    return numbers;
}

// Output frames of the timeline at `rate`: the index of the frame each shows and its start.
struct Shown {
    std::size_t index = 0;
    std::int64_t startUs = 0;
};

std::vector<Shown> framesAtRate(const trim::TimelineFrames& frames, std::uint64_t rate,
                                std::int64_t lengthUs) {
    std::vector<Shown> shown;
    std::size_t index = 0;
    std::int64_t frameEnd = frames.front().duration.count();
    for (std::uint64_t j = 0;; ++j) {
        const auto start =
            static_cast<std::int64_t>((static_cast<long double>(j) * kMicrosecondsPerSecond) /
                                      static_cast<long double>(rate));
        if (start >= lengthUs) {
            break;
        }
        while (start >= frameEnd && index + 1 < frames.size()) {
            ++index;
            frameEnd += frames[index].duration.count();
        }
        if (shown.empty() || shown.back().index != index) {
            shown.push_back({index, start});
        }
    }
    return shown;
}

SampledFrames sampleOwnDurations(const trim::TimelineFrames& frames, std::uint64_t outputFps,
                                 Timebase timebase) {
    SampledFrames sampled;
    const std::uint64_t fastest = std::max<std::uint64_t>(
        timebase.ticksPerSecond / std::max<std::uint64_t>(timebase.shortestDelay, 1), 1);
    sampled.rate = std::clamp<std::uint64_t>(outputFps, 1, fastest);
    std::int64_t lengthUs = 0;
    for (const trim::TimelineFrame& frame : frames) {
        lengthUs += std::max<std::int64_t>(frame.duration.count(), 0);
    }
    if (lengthUs == 0) {
        return sampled;
    }
    const std::vector<Shown> shown = framesAtRate(frames, sampled.rate, lengthUs);
    const std::uint64_t clipEnd = ticksOf(lengthUs, timebase.ticksPerSecond);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const std::uint64_t start = ticksOf(shown[k].startUs, timebase.ticksPerSecond);
        const std::uint64_t end = k + 1 == shown.size()
                                      ? clipEnd
                                      : ticksOf(shown[k + 1].startUs, timebase.ticksPerSecond);
        const std::uint64_t delay = end - start;
        // A frame shorter than the format shows goes to the one before, which stays meanwhile.
        if (delay < timebase.shortestDelay && !sampled.delays.empty()) {
            sampled.delays.back() += delay;
            continue;
        }
        sampled.frames.push_back(frames[shown[k].index].recorded);
        sampled.delays.push_back(delay);
    }
    sampled.delays.back() = std::max(sampled.delays.back(), timebase.shortestDelay);
    return sampled;
}

}  // namespace

std::optional<std::uint64_t> uniformRate(const trim::TimelineFrames& frames) {
    if (frames.empty() || frames.front().duration.count() <= 0) {
        return std::nullopt;
    }
    const auto rate = static_cast<std::uint64_t>(
        std::llround(static_cast<double>(kMicrosecondsPerSecond) /
                     static_cast<double>(frames.front().duration.count())));
    if (rate == 0) {
        return std::nullopt;
    }
    // A recording's frames last 1 / rate each, in whole microseconds with the rounding carried,
    // so a duration may be a microsecond either side of the exact one.
    const double exact = static_cast<double>(kMicrosecondsPerSecond) / static_cast<double>(rate);
    const bool uniform =
        std::all_of(frames.begin(), frames.end(), [exact](const trim::TimelineFrame& f) {
            return std::abs(static_cast<double>(f.duration.count()) - exact) < 1.0;
        });
    if (!uniform) {
        return std::nullopt;
    }
    return rate;
}

SampledFrames sampleTimeline(const trim::TimelineFrames& frames, std::uint64_t outputFps,
                             Timebase timebase) {
    if (frames.empty()) {
        return {};
    }
    if (const std::optional<std::uint64_t> rate = uniformRate(frames)) {
        return sampleFrames(recordedNumbers(frames), *rate, outputFps, timebase);
    }
    return sampleOwnDurations(frames, outputFps, timebase);
}

std::uint64_t timelineSeconds(const trim::TimelineFrames& frames) {
    if (const std::optional<std::uint64_t> rate = uniformRate(frames)) {
        return durationEstimateSeconds(0, frames.size(), *rate);
    }
    std::int64_t lengthUs = 0;
    for (const trim::TimelineFrame& frame : frames) {
        lengthUs += std::max<std::int64_t>(frame.duration.count(), 0);
    }
    const auto seconds = static_cast<std::uint64_t>((lengthUs + kMicrosecondsPerSecond - 1) /
                                                    kMicrosecondsPerSecond);
    return std::max<std::uint64_t>(seconds, 1);
}

}  // namespace exporting
