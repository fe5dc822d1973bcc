#pragma once

#include <QLoggingCategory>

namespace exporting {

// The log of the exports and the tools they run: QT_LOGGING_RULES="vantelo.export.info=false"
// quietens it.
Q_DECLARE_LOGGING_CATEGORY(lcExport)

}  // namespace exporting
