#include "export/ProgressParser.h"

#include <gtest/gtest.h>

namespace {

using namespace exporting;

TEST(ProgressParser, TimeTextToSeconds) {
    struct Case {
        std::u16string_view text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {u"01:02:03.50", 3723},  // the fraction is not read
        {u"00:01:05", 65},
        {u"00:00:09", 9},
        {u"N/A bitr", 0},     // no digits in any piece
        {u" 1: 2: 3", 3723},  // leading white space inside a piece
        {u"-1:00:00", -3600},
        {u"1x:05:7y", 3600 + 300 + 7},  // digits up to the first other character
        {u"99:59:59", 99 * 3600 + 59 * 60 + 59},
        {u"00:0", 0},  // too short: missing pieces count 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(Return_Seconds_From_VOB_Duration_Str(c.text), c.expected);
    }
}

TEST(ProgressParser, SecondsFromOneChunk) {
    struct Case {
        const char* name;
        std::string chunk;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"one time", "frame=  10 fps=0.0 q=-0.0 size=0kB time=00:01:05.43 bitrate=N/A", 65},
        {"last of two", "time=00:00:01.00 speed=1x\rtime=00:00:02.00 speed=1x", 2},
        {"later match ignores case", "time=00:00:01.00 x TIME=00:00:04.00 y", 4},
        {"first match is case-sensitive", "TIME=00:00:04.00 y", std::nullopt},
        {"short last match is skipped", "time=00:00:03.00 bitrate=1 time=00:0", 3},
        {"only match too short", "size=0kB time=00:00", std::nullopt},
        {"exactly eight after", "time=00:00:07", 7},
        {"no match", "Press [q] to stop", std::nullopt},
        {"empty read", "", std::nullopt},
        {"not UTF-8", "time=00:00:05.00 \xff", std::nullopt},
        {"cut UTF-8 sequence", "time=00:00:05.00 \xc3", std::nullopt},
        {"N/A time gives 0", "time=N/A bitrate=N/A", 0},
        {"search resumes 13 past the candidate", "time=time=00:00:06.00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progressSecondsFromChunk(c.chunk), c.expected);
    }
}

TEST(ProgressParser, PositionsCountUtf16Units) {
    // "é" is two bytes but one unit; an emoji is two units. Eight units follow "time=" here.
    EXPECT_EQ(progressSecondsFromChunk("\xc3\xa9 time=00:00:08"), 8);
    EXPECT_EQ(progressSecondsFromChunk("time=00:00:0\xf0\x9f\x98\x80"), 0);
    // Eight bytes after "time=" but only seven units: not usable.
    EXPECT_EQ(progressSecondsFromChunk("time=00:00:\xc3\xa9"), std::nullopt);
}

TEST(ProgressParser, PercentInSinglePrecision) {
    struct Case {
        std::int64_t seconds;
        std::uint64_t duration;
        float expected;
    };
    const Case cases[] = {
        {65, 130, 50.0f},      {9, 4, 225.0f},  // not clamped
        {1, 3, 100.0f / 3.0f}, {0, 5, 0.0f},
        {7, 0, 700.0f},  // an estimate of 0 never divides by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << "/" << c.duration);
        EXPECT_EQ(progressPercent(c.seconds, c.duration), c.expected);
    }
}

}  // namespace
