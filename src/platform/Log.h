#pragma once

#include <QLoggingCategory>

namespace platform {

// The log of the desktop services and the screen sources:
// QT_LOGGING_RULES="vantelo.platform.info=false" quietens it.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

}  // namespace platform
