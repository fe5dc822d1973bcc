#include "platform/desktop/UsableCores.h"

#include <sched.h>

#include <thread>

namespace platform {

int usableCoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) {
        return CPU_COUNT(&set);
    }
    const auto reported = static_cast<int>(std::thread::hardware_concurrency());
    return reported > 0 ? reported : 1;
}

}  // namespace platform
