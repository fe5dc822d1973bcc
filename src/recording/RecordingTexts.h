#pragma once

#include <array>

namespace recording {

// Text keys of the recording's own alerts, looked up where they are shown.
inline constexpr const char* kMemoryBudgetReachedKey = "IDD_MEMORY_BUDGET_REACHED";
inline constexpr const char* kEmptyRegionKey = "IDD_EMPTY_REGION";
inline constexpr const char* kTryAgainKey = "IDD_TRY_AGAIN";
inline constexpr const char* kRecordingKeptKey = "IDD_RECORDING_KEPT";
inline constexpr const char* kFramesDamagedKey = "IDD_FRAMES_DAMAGED";

inline constexpr std::array<const char*, 5> kRecordingTextKeys = {
    kMemoryBudgetReachedKey, kEmptyRegionKey, kTryAgainKey, kRecordingKeptKey, kFramesDamagedKey};

}  // namespace recording
