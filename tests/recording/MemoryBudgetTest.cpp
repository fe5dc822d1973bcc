#include <gtest/gtest.h>

#include "recording/MemoryBudget.h"

namespace {

using namespace recording;
constexpr std::uint64_t kMiB = 1024 * 1024;

TEST(MemoryBudget, AvailableMemoryFromMeminfo) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::uint64_t> bytes;
    };
    const Case cases[] = {
        {"kernel layout",
         "MemTotal:       16314740 kB\nMemFree:         1020304 kB\n"
         "MemAvailable:    8157370 kB\nBuffers:          123 kB\n",
         8157370ull * 1024},
        {"last line without newline", "MemTotal: 1 kB\nMemAvailable: 2048 kB", 2048ull * 1024},
        {"old kernel without the line", "MemTotal: 1 kB\nMemFree: 5 kB\n", std::nullopt},
        {"garbage number", "MemAvailable: lots kB\n", std::nullopt},
        {"overflowing number", "MemAvailable: 99999999999999999999 kB\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(availableMemoryBytes(c.text), c.bytes);
    }
}

TEST(MemoryBudget, SettingElseHalfTheAvailableMemory) {
    struct Case {
        const char* name;
        const char* setting;
        std::optional<std::uint64_t> available;
        std::uint64_t budget;
    };
    const Case cases[] = {
        {"setting wins", "512", 8000 * kMiB, 512 * kMiB},
        {"setting with spaces", " 64 ", std::nullopt, 64 * kMiB},
        {"small setting is honoured", "1", 8000 * kMiB, 1 * kMiB},
        {"no setting: half", "", 8000 * kMiB, 4000 * kMiB},
        {"zero means default", "0", 8000 * kMiB, 4000 * kMiB},
        {"negative means default", "-5", 8000 * kMiB, 4000 * kMiB},
        {"text means default", "much", 8000 * kMiB, 4000 * kMiB},
        {"little memory: the floor", "", 20 * kMiB, 64 * kMiB},
        {"unknown memory", "", std::nullopt, 1024 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(memoryBudgetBytes(c.setting, c.available), c.budget);
    }
}

TEST(MemoryBudget, OneMoreFrameMustFit) {
    EXPECT_FALSE(wouldExceedBudget(0, 100, 100));
    EXPECT_TRUE(wouldExceedBudget(1, 100, 100));
    EXPECT_TRUE(wouldExceedBudget(150, 0, 100)) << "already past it";
    EXPECT_FALSE(wouldExceedBudget(~0ull - 10, 5, ~0ull)) << "no overflow";
}

}  // namespace
