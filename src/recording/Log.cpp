#include "recording/Log.h"

namespace recording {

Q_LOGGING_CATEGORY(lcRecording, "vantelo.recording")
Q_LOGGING_CATEGORY(lcJournal, "vantelo.journal")

}  // namespace recording
