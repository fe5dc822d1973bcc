#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "journal/JournalReader.h"

namespace journal {

// A decoded frame larger than this is taken for damage: images index their rows with an int, and
// no screen comes near it (16384 x 16384 pixels).
inline constexpr std::uint64_t kMaxRestoredFrameBytes = std::uint64_t{1} << 30;
// Frames of the largest size that restoring holds at once: the frame being decoded, the one it
// is brought forward from, and the two buffers the frame file's encoder keeps beside it.
inline constexpr std::uint64_t kRestoreWorkingFrames = 4;

// What a scanned journal gives back as pictures.
struct RecoveryPlan {
    // The journal's frame numbers that come back, in order. Left out: frames whose payload is
    // damaged, deltas with no base before them (the first record, one after a lost frame or an
    // empty one, one of other dimensions), and repeats of frames left out; the next key frame
    // starts again.
    std::vector<std::uint32_t> frames;
    std::uint64_t largestFrameBytes = 0;  // decoded, of the frames that come back
    int largestWidth = 0;                 // pixels, of that frame
    int largestHeight = 0;

    std::size_t leftOut(const JournalScan& scan) const {
        return scan.frames.size() - frames.size();
    }
    // Memory restoring and saving the frames needs at once.
    std::uint64_t memoryNeeded() const { return largestFrameBytes * kRestoreWorkingFrames; }
    // True when the frames can be decoded within half of `availableBytes` (the rest stays for
    // the desktop), or without knowing it, when no frame is beyond the limit.
    bool fitsIn(std::optional<std::uint64_t> availableBytes) const;
    // The recovered recording's length: its frames at the journal's rate.
    double lengthSeconds(const JournalScan& scan) const;
};

// Reads no payload: decides from the records and the scan's damaged frames.
RecoveryPlan planRecovery(const JournalScan& scan);

}  // namespace journal
