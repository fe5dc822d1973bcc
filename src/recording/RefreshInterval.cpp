#include "recording/RefreshInterval.h"

namespace recording {

// Single precision; a rate of 0 would never fire, so it counts as 1.
float refreshIntervalSeconds(std::uint64_t u_FPS) {
    const std::uint64_t rate = u_FPS == 0 ? 1 : u_FPS;
    return 1.0f / static_cast<float>(rate);
}

}  // namespace recording
