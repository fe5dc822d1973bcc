#include "trim/JournalEdits.h"

#include "journal/JournalReader.h"

namespace trim {

std::vector<journal::EditedFrame> journalEdits(const EditList& edits) {
    std::vector<journal::EditedFrame> frames;
    frames.reserve(edits.frames.size());
    for (const TimelineFrame& frame : edits.frames) {
        frames.push_back({static_cast<std::uint32_t>(frame.recorded), frame.duration.count()});
    }
    return frames;
}

RecoveredTimeline recoveredTimeline(const journal::JournalScan& scan) {
    RecoveredTimeline recovered;
    recovered.edits.frames.reserve(scan.edits.size());
    for (const journal::EditedFrame& frame : scan.edits) {
        recovered.edits.frames.push_back(
            {frame.recorded, std::chrono::microseconds(frame.durationUs)});
    }
    recovered.captureTimes.reserve(scan.frames.size());
    for (const journal::FrameRecord& record : scan.frames) {
        recovered.captureTimes.emplace_back(record.captureTimeUs);
    }
    return recovered;
}

}  // namespace trim
