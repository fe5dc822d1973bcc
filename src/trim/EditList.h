#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "trim/CropRect.h"
#include "trim/TimelineFrame.h"

namespace trim {

// How the recording is edited: the recorded frames kept, in play order, each with its own
// duration (no frames: the recording plays as it was made), and the part of every frame that is
// kept (none: all of it).
struct EditList {
    TimelineFrames frames;
    std::optional<CropRect> crop = std::nullopt;
    // No edit of any kind; `frames.empty()` alone says the frames play as recorded.
    bool empty() const { return frames.empty() && !crop; }
    friend bool operator==(const EditList&, const EditList&) = default;
};

// What a recovered recording brings back besides its frames: its edit list and when each frame
// was captured.
struct RecoveredTimeline {
    EditList edits;
    std::vector<std::chrono::microseconds> captureTimes;
};

// A stretch of the timeline by play position: `first` up to `end` - 1.
struct TimelineRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
    friend bool operator==(const TimelineRange&, const TimelineRange&) = default;
};

// The recording as it was made: frames 0 .. frameCount - 1, each lasting 1 / fps, the rounding to
// microseconds carried so that frame k starts at round(k / fps) and the whole lasts
// frameCount / fps. A rate of 0 (too short to measure) counts as 1.
TimelineFrames recordedFrames(std::uint64_t frameCount, std::uint64_t fps);
// Where frame k of those starts.
std::chrono::microseconds recordedFrameStart(std::uint64_t k, std::uint64_t fps);

// The frames that play, in order: the edit list's, left out those the recording does not hold;
// without edits the recording as it was made.
TimelineFrames playedFrames(const EditList& edits, std::uint64_t frameCount, std::uint64_t fps);

// The edit list's frames that the recording holds: what stays of the edits for a recording of
// `frameCount` frames.
EditList editsWithin(EditList edits, std::uint64_t frameCount);

// The editor's operations. Each starts from the frames as they play (`played`, from
// playedFrames) and returns the edit list that results; a range is cut to the frames there are.
// Nothing changes (the same frames come back) when the range holds no frame.

// Leaves out the frames of `range`. The last frames are never all removed: a recording keeps one.
EditList removeFrames(const TimelineFrames& played, TimelineRange range);
// Every frame of `range` lasts `duration` (at least 1 microsecond).
EditList setDurations(const TimelineFrames& played, TimelineRange range,
                      std::chrono::microseconds duration);
// The frames of `range` move, in their order, to stand before the frame now at `before`
// (`played.size()` for the end); a place inside the range changes nothing.
EditList moveFrames(const TimelineFrames& played, TimelineRange range, std::uint64_t before);
// A copy of the frames of `range` follows them.
EditList duplicateFrames(const TimelineFrames& played, TimelineRange range);
// The frames of `range` play backwards.
EditList reverseFrames(const TimelineFrames& played, TimelineRange range);
// The frames of `range` play forwards, then backwards: a reversed copy follows them.
EditList bounceFrames(const TimelineFrames& played, TimelineRange range);

// The speeds the editor offers: a quarter of the speed up to four times it.
inline constexpr double kSlowestSpeed = 0.25;
inline constexpr double kFastestSpeed = 4.0;
// The frames of `range` play `speed` times as fast (kept within the speeds offered): each lasts
// its duration divided by it, the rounding carried so the range lasts its length divided by it;
// every frame lasts at least 1 microsecond.
EditList changeSpeed(const TimelineFrames& played, TimelineRange range, double speed);
// The frames of `range` flagged in `drop` (one flag per frame of the range) leave. With
// `keepTime`, each one's time goes to the frame before it that stays (the range's first frame
// always stays then).
EditList dropFrames(const TimelineFrames& played, TimelineRange range,
                    const std::vector<bool>& drop, bool keepTime);

// The total length of `frames`.
std::chrono::microseconds totalDuration(const TimelineFrames& frames);

}  // namespace trim
