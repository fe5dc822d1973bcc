#include "export/GifSettings.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace exporting;
using platform::SizeF;

TEST(GifSettings, TypedWidthKeepsTheReferenceProportions) {
    struct Case {
        SizeF reference;
        const char* width;
        DimensionTexts expected;
    };
    const Case cases[] = {
        {{320, 240}, "400", {"400", "300"}},
        {{1440, 900}, "720", {"720", "450"}},
        {{320, 240}, "400.7", {"400", "301"}},  // ceil(300.525)
        {{1366, 768}, "1000", {"1000", "563"}},
        {{640, 481}, "640", {"640", "482"}},  // single precision: 640 / 1.3305613 > 481
        {{320, 240}, "-100", {"-100", "-75"}},
        {{320, 240}, " 64px", {"64", "48"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(dimensionsForTypedWidth(c.reference, c.width), c.expected);
    }
}

TEST(GifSettings, TypedHeightKeepsTheReferenceProportions) {
    struct Case {
        SizeF reference;
        const char* height;
        DimensionTexts expected;
    };
    const Case cases[] = {
        {{320, 240}, "75", {"100", "75"}},
        {{1366, 768}, "600", {"1068", "600"}},
        {{500, 333}, "333", {"501", "333"}},  // 1.5015016f × 333 = 500.00003
        {{1440, 900}, "450.5", {"721", "450"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(dimensionsForTypedHeight(c.reference, c.height), c.expected);
    }
}

TEST(GifSettings, TextsStayWhenNothingUsableWasTyped) {
    const std::optional<SizeF> reference = SizeF{320, 240};
    for (const char* text : {"0", "", "abc", "0.0", "1e999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(dimensionsForTypedWidth(reference, text), std::nullopt);
        EXPECT_EQ(dimensionsForTypedHeight(reference, text), std::nullopt);
    }
    // No reference, or one that gives no ratio (an empty capture rectangle).
    for (std::optional<SizeF> bad :
         {std::optional<SizeF>{}, std::optional<SizeF>{SizeF{0, 0}},
          std::optional<SizeF>{SizeF{0, 240}}, std::optional<SizeF>{SizeF{320, 0}}}) {
        EXPECT_EQ(dimensionsForTypedWidth(bad, "400"), std::nullopt);
        EXPECT_EQ(dimensionsForTypedHeight(bad, "300"), std::nullopt);
    }
}

TEST(GifSettings, OriginalSizeTruncatesTheReference) {
    EXPECT_EQ(originalDimensionTexts(SizeF{445, 375}), (DimensionTexts{"445", "375"}));
    EXPECT_EQ(originalDimensionTexts(SizeF{982.00006, 599.9}), (DimensionTexts{"982", "599"}));
    EXPECT_EQ(originalDimensionTexts(std::nullopt), std::nullopt);
}

TEST(GifSettings, ReferenceSizeFollowsTheCaptureMode) {
    platform::RectF region{560, 330, 445, 375};
    SizeF screen{1920, 1080};
    EXPECT_EQ(gifReferenceSize(1, region, screen), (SizeF{445, 375}));
    EXPECT_EQ(gifReferenceSize(0, region, screen), screen);
    EXPECT_EQ(gifReferenceSize(0, region, std::nullopt), std::nullopt);
    EXPECT_EQ(gifReferenceSize(2, region, screen), std::nullopt);
}

TEST(GifSettings, TruncationSaturates) {
    EXPECT_EQ(truncateToInt64(-75.9), -75);
    EXPECT_EQ(truncateToInt64(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(truncateToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(truncateToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(GifSettings, FrameRateEntries) {
    struct Case {
        int selectedIndex;
        std::uint64_t recordFps;
        int originalIndex;
        std::int64_t rate;
    };
    const Case cases[] = {
        {11, 12, 11, 12}, {0, 1, 0, 1},      {59, 60, 59, 60},
        {-1, 12, 11, 12},  // nothing selected: the recording's rate
        {-1, 0, 0, 1},    {-1, 240, 59, 60}, {60, 5, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selectedIndex << " " << c.recordFps);
        EXPECT_EQ(originalRateIndex(c.recordFps), c.originalIndex);
        EXPECT_EQ(gifFrameRate(c.selectedIndex, c.recordFps), c.rate);
    }
}

}  // namespace

namespace {

TEST(GifSettings, TheRateNoteSaysWhenTheExportPlaysSlowerThanChosen) {
    using exporting::gifRateNote;
    using exporting::RateLowering;
    using exporting::RateNote;
    struct Case {
        const char* name;
        std::uint64_t record;
        std::int64_t chosen;
        RateNote note;
    };
    const Case cases[] = {
        {"the recording's own rate", 30, 30, {}},
        {"a lower rate", 30, 10, {}},
        {"50 fps plays as chosen", 50, 50, {}},
        {"60 fps plays at 50", 60, 60, {RateLowering::GifFastest, 50}},
        {"55 of a 60 fps recording plays at 50", 60, 55, {RateLowering::GifFastest, 50}},
        {"above the recording's rate", 10, 30, {RateLowering::RecordingRate, 10}},
        {"60 of a 55 fps recording plays at 50", 55, 60, {RateLowering::GifFastest, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gifRateNote(c.record, c.chosen), c.note);
    }
}

}  // namespace
