#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace recording {

// The setting that caps the memory a recording's frames may hold, in MiB.
inline constexpr const char* kMemoryBudgetKey = "Recording/MemoryBudgetMiB";

// MemAvailable of a /proc/meminfo text, in bytes; nothing when the line is missing.
std::optional<std::uint64_t> availableMemoryBytes(std::string_view meminfo);

// The budget: the setting when it is a positive whole number of MiB, else half of the memory
// available now (the rest stays for the save pass, the exports and the desktop), else 1 GiB when
// that is unknown; never below 64 MiB.
std::uint64_t memoryBudgetBytes(std::string_view setting, std::optional<std::uint64_t> available);

// True when holding one more frame of `nextFrameBytes` would go past the budget.
bool wouldExceedBudget(std::uint64_t heldBytes, std::uint64_t nextFrameBytes,
                       std::uint64_t budgetBytes);

}  // namespace recording
