#include "platform/qt/TextNumbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(TextNumber, IntegerValueReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {
        {"400", 400},
        {"  \t\n42", 42},
        {"+7", 7},
        {"-75", -75},
        {"5 loops", 5},
        {"12.9", 12},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"x12", 0},
        {"007", 7},
        {"1", 1},
        {"2", 2},
        {"  12px", 12},
        {"\t-5", -5},
        {"- 3", 0},
        {"1e9", 1},
        {"400.7", 400},
        {"0", 0},
        {"９", 0},  // full-width digits are not decimal digits
        {"9223372036854775807", kMax},
        {"99999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999", kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(integerValue(c.text), c.expected);
    }
}

TEST(TextNumber, IntValueSaturatesAtThe32BitRange) {
    EXPECT_EQ(intValue("3"), 3);
    EXPECT_EQ(intValue("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(intValue("-99999999999"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(intValue("4294967297"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(intValue("-4294967297"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(intValue("99999999999999999999"), std::numeric_limits<std::int32_t>::max());
}

TEST(TextNumber, FloatValueReadsADecimalNumberInSinglePrecision) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {"400.7", 400.7f}, {"  75", 75.0f},  {"-100", -100.0f}, {"+2.5", 2.5f}, {".5", 0.5f},
        {"5.", 5.0f},      {"1e3", 1000.0f}, {"2E-1x", 0.2f},   {"3e", 3.0f},   {"3e+", 3.0f},
        {"12px", 12.0f},   {"", 0.0f},       {"abc", 0.0f},     {".", 0.0f},    {"-", 0.0f},
        {"inf", 0.0f},     {"nan", 0.0f},    {"0x10", 0.0f},    {"1,5", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(floatValue(c.text), c.expected);
    }
    EXPECT_EQ(floatValue("1e999"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(floatValue("-1e40"), -std::numeric_limits<float>::infinity());
}

}  // namespace
