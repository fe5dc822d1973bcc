#include "recording/WindowInfoRecords.h"

namespace recording {

std::vector<WindowInfoRecord> windowInfoRecordsFrom(
    const std::vector<platform::WindowInfo>& windows) {
    std::vector<WindowInfoRecord> records;
    records.reserve(windows.size());
    for (const platform::WindowInfo& info : windows) {
        WindowInfoRecord record;
        record.sharingState = info.sharingState;
        if (!info.ownerName.empty()) {
            record.ownerName = info.ownerName;
        }
        record.ownerPid = info.ownerPid;
        record.bounds = info.bounds;
        record.number = info.number;
        record.layer = info.layer;
        records.push_back(record);
    }
    return records;
}

}  // namespace recording
