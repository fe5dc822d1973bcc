#include "trim/Log.h"

namespace trim {

Q_LOGGING_CATEGORY(lcTrim, "vantelo.trim")

}  // namespace trim
