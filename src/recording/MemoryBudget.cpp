#include "recording/MemoryBudget.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace recording {

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kFloorBytes = 64 * kMiB;
constexpr std::uint64_t kUnknownBytes = 1024 * kMiB;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::uint64_t> availableMemoryBytes(std::string_view meminfo) {
    constexpr std::string_view kKey = "MemAvailable:";
    std::size_t start = 0;
    while (start < meminfo.size()) {
        std::size_t end = meminfo.find('\n', start);
        if (end == std::string_view::npos) {
            end = meminfo.size();
        }
        std::string_view line = meminfo.substr(start, end - start);
        if (line.substr(0, kKey.size()) == kKey) {
            std::string_view rest = trimmed(line.substr(kKey.size()));
            // The kernel writes "<number> kB".
            const auto space = rest.find(' ');
            const auto kilobytes = wholeNumber(rest.substr(0, space));
            if (!kilobytes || *kilobytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
                return std::nullopt;
            }
            return *kilobytes * 1024;
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::uint64_t memoryBudgetBytes(std::string_view setting, std::optional<std::uint64_t> available) {
    if (auto mib = wholeNumber(trimmed(setting)); mib && *mib > 0) {
        return *mib > std::numeric_limits<std::uint64_t>::max() / kMiB
                   ? std::numeric_limits<std::uint64_t>::max()
                   : *mib * kMiB;
    }
    if (!available) {
        return kUnknownBytes;
    }
    return std::max(*available / 2, kFloorBytes);
}

bool wouldExceedBudget(std::uint64_t heldBytes, std::uint64_t nextFrameBytes,
                       std::uint64_t budgetBytes) {
    return heldBytes > budgetBytes || nextFrameBytes > budgetBytes - heldBytes;
}

}  // namespace recording
