#pragma once

#include "journal/JournalFormat.h"
#include "trim/EditList.h"

namespace journal {
struct JournalScan;
}

namespace trim {

// The edit list as the journal keeps it.
journal::EditListRecord journalEdits(const EditList& edits);

// The edit list and capture times a journal brings back.
RecoveredTimeline recoveredTimeline(const journal::JournalScan& scan);

}  // namespace trim
