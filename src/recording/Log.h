#pragma once

#include <QLoggingCategory>

namespace recording {

// The log of recording, its frames and the save pass:
// QT_LOGGING_RULES="vantelo.recording.info=false" quietens it.
Q_DECLARE_LOGGING_CATEGORY(lcRecording)
// The log of the recording's journal and its recovery (the journal itself has no Qt).
Q_DECLARE_LOGGING_CATEGORY(lcJournal)

}  // namespace recording
