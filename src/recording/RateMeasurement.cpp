#include "recording/RateMeasurement.h"

#include <algorithm>
#include <cmath>

namespace recording {

std::uint64_t measuredFrameRate(std::int64_t i_Actual_FPS_while_Recording,
                                std::uint64_t u_number_of_seconds, std::uint64_t fallbackRate) {
    const std::uint64_t fallback = std::max<std::uint64_t>(fallbackRate, 1);
    if (u_number_of_seconds == 0 || i_Actual_FPS_while_Recording <= 0) {
        return fallback;
    }
    const float quotient =
        static_cast<float>(i_Actual_FPS_while_Recording) / static_cast<float>(u_number_of_seconds);
    const float rate = ceilf(quotient);
    return rate >= 1.0f ? static_cast<std::uint64_t>(rate) : fallback;
}

void RateMeasurement::frameCaptured() {
    u_Record_Current_Frame += 1;
    i_debug_number_of_view_refresh += 1;
}

void RateMeasurement::secondElapsed(bool recording) {
    if (!recording) {
        return;
    }
    i_Actual_FPS_while_Recording += static_cast<std::int64_t>(i_debug_number_of_view_refresh);
    u_number_of_seconds += 1;
    i_debug_number_of_view_refresh = 0;
}

std::uint64_t RateMeasurement::measuredRate(std::uint64_t fallbackRate) const {
    return measuredFrameRate(i_Actual_FPS_while_Recording, u_number_of_seconds, fallbackRate);
}

}  // namespace recording
