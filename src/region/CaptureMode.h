#pragma once

#include <cstdint>

namespace region {

// `i_Type_Screen_Capture`: the values are the ones the capture choice stores.
enum class CaptureMode : std::int64_t { FullScreen = 0, Region = 1 };

inline bool isCaptureMode(std::int64_t i_Type_Screen_Capture, CaptureMode mode) {
    return i_Type_Screen_Capture == static_cast<std::int64_t>(mode);
}

}  // namespace region
