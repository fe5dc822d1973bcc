#include <gtest/gtest.h>

#include <vector>

#include "gifencoder/GifDelays.h"

namespace {

using gifencoder::gifDelayHundredths;

TEST(GifDelays, SpreadTheRoundingSoEveryStretchKeepsItsDuration) {
    struct Case {
        const char* name;
        int rate;
        std::vector<int> firstDelays;
    };
    const Case cases[] = {
        {"30 fps", 30, {3, 3, 4, 3, 3, 4}},
        {"25 fps divides evenly", 25, {4, 4, 4, 4}},
        {"24 fps", 24, {4, 4, 4, 4, 4, 5}},
        {"60 fps", 60, {1, 2, 2, 1, 2, 2}},
        {"7 fps", 7, {14, 14, 14, 15, 14, 14, 15}},
        {"1 fps", 1, {100, 100}},
        {"a rate of 0 counts as 1", 0, {100, 100}},
        {"above 100 fps some frames take no time", 120, {0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> delays;
        for (std::size_t i = 0; i < c.firstDelays.size(); ++i) {
            delays.push_back(gifDelayHundredths(i, c.rate));
        }
        EXPECT_EQ(delays, c.firstDelays);
    }
}

TEST(GifDelays, AnyNumberOfFramesAddsUpToItsDurationWithinOneHundredth) {
    for (int rate : {1, 3, 7, 24, 29, 30, 33, 50, 60}) {
        SCOPED_TRACE(rate);
        long total = 0;
        for (std::size_t frames = 1; frames <= 1000; ++frames) {
            total += gifDelayHundredths(frames - 1, rate);
            const double exact = frames * 100.0 / rate;
            ASSERT_LE(total, exact + 1e-9);
            ASSERT_GT(total, exact - 1.0);
        }
    }
}

}  // namespace
