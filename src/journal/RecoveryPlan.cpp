#include "journal/RecoveryPlan.h"

namespace journal {

namespace {

std::uint64_t decodedBytes(const FrameRecord& record) {
    // Each side is at most kMaxDimension: the product fits 64 bits with room to spare.
    return static_cast<std::uint64_t>(record.width) * static_cast<std::uint64_t>(record.height) * 4;
}

// Its area lies within it and covers something.
bool hasPixels(const FrameRecord& record) {
    const FrameArea& area = record.area;
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.x <= record.width - area.width && area.y <= record.height - area.height;
}

// A key frame decodes on its own; a delta on the frame stored just before it, when that came
// back and has its dimensions.
bool restorable(const FrameRecord& record, const FrameRecord* base, bool damaged) {
    if (!hasPixels(record) || damaged) {
        return false;
    }
    if (record.kind == FrameKind::Key) {
        return true;
    }
    return base && base->width == record.width && base->height == record.height;
}

}  // namespace

bool RecoveryPlan::fitsIn(std::optional<std::uint64_t> availableBytes) const {
    if (largestFrameBytes > kMaxRestoredFrameBytes) {
        return false;
    }
    return !availableBytes || memoryNeeded() <= *availableBytes / 2;
}

double RecoveryPlan::lengthSeconds(const JournalScan& scan) const {
    if (scan.header.framesPerSecond <= 0.0) {
        return 0.0;
    }
    return static_cast<double>(frames.size()) / scan.header.framesPerSecond;
}

RecoveryPlan planRecovery(const JournalScan& scan) {
    RecoveryPlan plan;
    std::vector<bool> kept(scan.frames.size(), false);
    const FrameRecord* base = nullptr;  // the frame with pixels stored last, when it came back
    // The scan numbers the frames by their place; a frame's number is its index.
    for (std::uint32_t index = 0; index < scan.frames.size(); ++index) {
        const FrameRecord& record = scan.frames[index];
        bool keep = false;
        switch (record.kind) {
            case FrameKind::Repeat:
                keep = record.sourceFrame < index && kept[record.sourceFrame];
                break;
            case FrameKind::Empty:
                keep = true;
                base = nullptr;
                break;
            case FrameKind::Key:
            case FrameKind::Delta:
                keep = restorable(record, base, scan.damaged(index));
                base = keep ? &record : nullptr;
                break;
        }
        if (!keep) {
            continue;
        }
        kept[index] = true;
        plan.frames.push_back(index);
        if (carriesData(record.kind) && decodedBytes(record) > plan.largestFrameBytes) {
            plan.largestFrameBytes = decodedBytes(record);
            plan.largestWidth = record.width;
            plan.largestHeight = record.height;
        }
    }
    return plan;
}

}  // namespace journal
