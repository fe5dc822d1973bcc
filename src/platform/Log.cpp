#include "platform/Log.h"

namespace platform {

Q_LOGGING_CATEGORY(lcPlatform, "vantelo.platform")

}  // namespace platform
