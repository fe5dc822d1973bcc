#include "trim/EditList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace trim {

namespace {

constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;

// round(k × 10^6 / fps) in microseconds, whole seconds apart so that only the rest is rounded.
std::uint64_t frameStartUs(std::uint64_t k, std::uint64_t fps) {
    return (k / fps) * kMicrosecondsPerSecond +
           ((k % fps) * kMicrosecondsPerSecond + fps / 2) / fps;
}

TimelineRange within(TimelineRange range, std::uint64_t size) {
    const std::uint64_t end = std::min(range.end, size);
    return {std::min(range.first, end), end};
}

auto at(const TimelineFrames& frames, std::uint64_t position) {
    return frames.begin() + static_cast<std::ptrdiff_t>(position);
}

auto at(TimelineFrames& frames, std::uint64_t position) {
    return frames.begin() + static_cast<std::ptrdiff_t>(position);
}

}  // namespace

std::chrono::microseconds recordedFrameStart(std::uint64_t k, std::uint64_t fps) {
    return std::chrono::microseconds(frameStartUs(k, std::max<std::uint64_t>(fps, 1)));
}

TimelineFrames recordedFrames(std::uint64_t frameCount, std::uint64_t fps) {
    const std::uint64_t rate = std::max<std::uint64_t>(fps, 1);
    TimelineFrames frames;
    frames.reserve(frameCount);
    for (std::uint64_t k = 0; k < frameCount; ++k) {
        const auto duration = frameStartUs(k + 1, rate) - frameStartUs(k, rate);
        frames.push_back({k, std::chrono::microseconds(duration)});
    }
    return frames;
}

EditList editsWithin(EditList edits, std::uint64_t frameCount) {
    std::erase_if(edits.frames, [frameCount](const TimelineFrame& frame) {
        return frame.recorded >= frameCount;
    });
    return edits;
}

TimelineFrames playedFrames(const EditList& edits, std::uint64_t frameCount, std::uint64_t fps) {
    if (edits.frames.empty()) {
        return recordedFrames(frameCount, fps);
    }
    return editsWithin(edits, frameCount).frames;
}

EditList removeFrames(const TimelineFrames& played, TimelineRange range) {
    const auto [first, end] = within(range, played.size());
    if (first == end || end - first == played.size()) {
        return {played};
    }
    TimelineFrames kept(played.begin(), at(played, first));
    kept.insert(kept.end(), at(played, end), played.end());
    return {std::move(kept)};
}

EditList setDurations(const TimelineFrames& played, TimelineRange range,
                      std::chrono::microseconds duration) {
    const auto [first, end] = within(range, played.size());
    TimelineFrames frames = played;
    const auto lasting = std::max(duration, std::chrono::microseconds(1));
    for (std::uint64_t position = first; position < end; ++position) {
        frames[position].duration = lasting;
    }
    return {std::move(frames)};
}

EditList moveFrames(const TimelineFrames& played, TimelineRange range, std::uint64_t before) {
    const auto [first, end] = within(range, played.size());
    before = std::min<std::uint64_t>(before, played.size());
    TimelineFrames frames = played;
    if (first == end || (before >= first && before <= end)) {
        return {std::move(frames)};
    }
    auto begin = frames.begin();
    if (before < first) {
        std::rotate(begin + static_cast<std::ptrdiff_t>(before),
                    begin + static_cast<std::ptrdiff_t>(first),
                    begin + static_cast<std::ptrdiff_t>(end));
    } else {
        std::rotate(begin + static_cast<std::ptrdiff_t>(first),
                    begin + static_cast<std::ptrdiff_t>(end),
                    begin + static_cast<std::ptrdiff_t>(before));
    }
    return {std::move(frames)};
}

EditList duplicateFrames(const TimelineFrames& played, TimelineRange range) {
    const auto [first, end] = within(range, played.size());
    TimelineFrames frames = played;
    frames.insert(at(frames, end), at(played, first), at(played, end));
    return {std::move(frames)};
}

EditList reverseFrames(const TimelineFrames& played, TimelineRange range) {
    const auto [first, end] = within(range, played.size());
    TimelineFrames frames = played;
    std::reverse(at(frames, first), at(frames, end));
    return {std::move(frames)};
}

EditList bounceFrames(const TimelineFrames& played, TimelineRange range) {
    const auto [first, end] = within(range, played.size());
    TimelineFrames frames = played;
    const TimelineFrames backwards(std::make_reverse_iterator(at(played, end)),
                                   std::make_reverse_iterator(at(played, first)));
    frames.insert(at(frames, end), backwards.begin(), backwards.end());
    return {std::move(frames)};
}

EditList changeSpeed(const TimelineFrames& played, TimelineRange range, double speed) {
    const auto [first, end] = within(range, played.size());
    const double factor = std::clamp(speed, kSlowestSpeed, kFastestSpeed);
    TimelineFrames frames = played;
    // Frame starts are scaled, not durations, so the rounding does not add up.
    std::int64_t start = 0;
    std::int64_t scaledStart = 0;
    for (std::uint64_t position = first; position < end; ++position) {
        start += played[position].duration.count();
        const auto scaledEnd =
            std::max(static_cast<std::int64_t>(std::llround(static_cast<double>(start) / factor)),
                     scaledStart + 1);
        frames[position].duration = std::chrono::microseconds(scaledEnd - scaledStart);
        scaledStart = scaledEnd;
    }
    return {std::move(frames)};
}

EditList dropFrames(const TimelineFrames& played, TimelineRange range,
                    const std::vector<bool>& drop, bool keepTime) {
    const auto [first, end] = within(range, played.size());
    TimelineFrames frames(played.begin(), at(played, first));
    frames.reserve(played.size());
    for (std::uint64_t position = first; position < end; ++position) {
        const std::uint64_t k = position - first;
        const bool dropped = k < drop.size() && drop[k];
        if (!dropped || (keepTime && position == first)) {
            frames.push_back(played[position]);
        } else if (keepTime) {
            frames.back().duration += played[position].duration;
        }
    }
    if (frames.size() == first) {
        // A recording keeps one frame.
        return {played};
    }
    frames.insert(frames.end(), at(played, end), played.end());
    return {std::move(frames)};
}

std::chrono::microseconds totalDuration(const TimelineFrames& frames) {
    std::chrono::microseconds total{0};
    for (const TimelineFrame& frame : frames) {
        total += frame.duration;
    }
    return total;
}

}  // namespace trim
