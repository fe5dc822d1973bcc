#pragma once

namespace platform {

// The cores this process may run on (its CPU affinity), at least 1.
int usableCoreCount();

}  // namespace platform
