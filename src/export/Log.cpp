#include "export/Log.h"

namespace exporting {

Q_LOGGING_CATEGORY(lcExport, "vantelo.export")

}  // namespace exporting
