#include <gtest/gtest.h>

#include "platform/qt/DurationText.h"

namespace {

TEST(DurationText, ClockFormsAcrossMinutesAndHours) {
    struct Case {
        std::uint64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},    {12, "00:12"},     {59, "00:59"},      {60, "01:00"},
                 {3599, "59:59"}, {3600, "1:00:00"}, {36061, "10:01:01"}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::durationText(c.seconds).toStdString(), c.text) << c.seconds;
    }
}

TEST(DurationText, FrameTimesRoundToTheNearestHundredth) {
    struct Case {
        std::uint64_t frame, fps, hundredths;
        const char* text;
    } cases[] = {
        {0, 10, 0, "00:00.00"},      {7, 10, 70, "00:00.70"}, {1, 60, 2, "00:00.02"},
        {59, 60, 98, "00:00.98"},    {1, 3, 33, "00:00.33"},  {2, 3, 67, "00:00.67"},
        {600, 10, 6000, "01:00.00"}, {5, 0, 0, "00:00.00"},   {3600 * 60, 60, 360000, "1:00:00.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " at " << c.fps);
        const std::uint64_t hundredths = platform::frameHundredths(c.frame, c.fps);
        EXPECT_EQ(hundredths, c.hundredths);
        EXPECT_EQ(platform::durationTextHundredths(hundredths).toStdString(), c.text);
    }
}

}  // namespace
