#include "region/HowToFlag.h"

#include <gtest/gtest.h>

namespace {

TEST(HowToFlag, ReadsTheStoredStringAsItsLeadingInteger) {
    struct Case {
        const char* stored;
        std::int64_t flag;
        bool storeDefault;
        bool shows;
    } cases[] = {
        {"", 1, true, true},  // missing key or empty string: show, and store "1"
        {"1", 1, false, true},
        {"0", 0, false, false},
        {"2", 2, false, false},
        {"abc", 0, false, false},
        {" ", 0, false, false},
        {" \t\n1", 1, false, true},
        {"+1", 1, false, true},
        {"1abc", 1, false, true},
        {"-1", -1, false, false},
        {"01", 1, false, true},
        {"- 1", 0, false, false},
        {"99999999999999999999", INT64_MAX, false, false},
        {"-9223372036854775808", INT64_MIN, false, false},
        {"-99999999999999999999", INT64_MIN, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
        const region::HowToFlagReading reading = region::readShowSelectRegionHowTo(c.stored);
        EXPECT_EQ(reading.b_Show_Select_Region_How_To, c.flag);
        EXPECT_EQ(reading.storeDefault, c.storeDefault);
        EXPECT_EQ(region::showsRegionHowTo(reading.b_Show_Select_Region_How_To), c.shows);
    }
}

TEST(HowToFlag, FormatsAsDecimalAndReadsBack) {
    EXPECT_EQ(region::formatShowSelectRegionHowTo(1), "1");
    EXPECT_EQ(region::formatShowSelectRegionHowTo(0), "0");
    EXPECT_EQ(region::formatShowSelectRegionHowTo(-7), "-7");
    for (std::int64_t flag : {std::int64_t{0}, std::int64_t{1}, INT64_MIN, INT64_MAX}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(region::readShowSelectRegionHowTo(region::formatShowSelectRegionHowTo(flag))
                      .b_Show_Select_Region_How_To,
                  flag);
    }
    EXPECT_STREQ(region::kShowSelectRegionHowToKey, "Brellac_Tamsel_b_Show_Select_Region_How_To");
}

}  // namespace
