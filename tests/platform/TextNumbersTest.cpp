#include "platform/TextNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextNumbers, LeadingNumberRule) {
    struct Case {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"1", 1},
        {"2", 2},
        {"  12px", 12},
        {"\t-5", -5},
        {"+7", 7},
        {"- 3", 0},
        {"5 loops", 5},
        {"1e9", 1},
        {"400.7", 400},
        {"0", 0},
        {"９", 0},  // full-width digits are not decimal digits
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"-99999999999999999999", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::integerValue(c.text), c.expected);
    }
}

TEST(TextNumbers, ThirtyTwoBitValueSaturates) {
    EXPECT_EQ(platform::intValue("3"), 3);
    EXPECT_EQ(platform::intValue("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(platform::intValue("-99999999999"), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
