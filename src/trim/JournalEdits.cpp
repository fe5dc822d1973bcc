#include "trim/JournalEdits.h"

#include "journal/JournalReader.h"

namespace trim {

journal::EditListRecord journalEdits(const EditList& edits) {
    journal::EditListRecord record;
    record.frames.reserve(edits.frames.size());
    for (const TimelineFrame& frame : edits.frames) {
        record.frames.push_back(
            {static_cast<std::uint32_t>(frame.recorded), frame.duration.count()});
    }
    if (const std::optional<CropRect>& crop = edits.crop) {
        record.crop = journal::FrameArea{crop->x, crop->y, crop->width, crop->height};
    }
    return record;
}

RecoveredTimeline recoveredTimeline(const journal::JournalScan& scan) {
    RecoveredTimeline recovered;
    recovered.edits.frames.reserve(scan.edits.size());
    for (const journal::EditedFrame& frame : scan.edits) {
        recovered.edits.frames.push_back(
            {frame.recorded, std::chrono::microseconds(frame.durationUs)});
    }
    if (const std::optional<journal::FrameArea>& crop = scan.crop) {
        recovered.edits.crop = CropRect{crop->x, crop->y, crop->width, crop->height};
    }
    recovered.captureTimes.reserve(scan.frames.size());
    for (const journal::FrameRecord& record : scan.frames) {
        recovered.captureTimes.emplace_back(record.captureTimeUs);
    }
    return recovered;
}

}  // namespace trim
