#pragma once

#include <QLoggingCategory>

namespace trim {

// The log of the Cut tab's edits: QT_LOGGING_RULES="vantelo.trim.info=false" quietens it.
Q_DECLARE_LOGGING_CATEGORY(lcTrim)

}  // namespace trim
