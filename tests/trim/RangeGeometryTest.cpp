#include "trim/RangeGeometry.h"

#include <gtest/gtest.h>

namespace {

using platform::RectF;
using trim::RangeColour;

const platform::SizeF kArea{500, 20};

TEST(CutRangeStopped, HandlesAndBandAtThePercentages) {
    struct Case {
        const char* name;
        float menor;
        float maior;
        RectF rectMenor;
        RectF rectMaior;
        std::optional<RectF> band;
    } cases[] = {
        {"0 and 100", 0.0f, 100.0f, {0, 0, 5, 20}, {495, 0, 5, 20}, RectF{5, 0, 490, 20}},
        {"20 and 60", 20.0f, 60.0f, {100, 0, 5, 20}, {295, 0, 5, 20}, RectF{105, 0, 190, 20}},
        // 33.3f × 500 / 100 is 166.4999962 in double and 166.5 once rounded to single precision.
        {"single precision",
         33.3f,
         66.7f,
         {166.5, 0, 5, 20},
         {328.5, 0, 5, 20},
         RectF{171.5, 0, 157, 20}},
        {"handles touching", 0.0f, 2.0f, {0, 0, 5, 20}, {5, 0, 5, 20}, std::nullopt},
        {"handles drawn at one place",
         50.0f,
         51.0f,
         {250, 0, 5, 20},
         {250, 0, 5, 20},
         std::nullopt},
        {"equal percentages", 50.0f, 50.0f, {250, 0, 5, 20}, {245, 0, 5, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trim::CutRangeDrawing d = trim::cutRangeDrawingStopped(kArea, c.menor, c.maior);
        EXPECT_EQ(d.rectMenor, c.rectMenor);
        ASSERT_TRUE(d.rectMaior);
        EXPECT_EQ(*d.rectMaior, c.rectMaior);
        EXPECT_EQ(d.band, c.band);

        std::vector<trim::RangeFill> fills = {{{0, 0, 500, 20}, RangeColour::Gray},
                                              {c.rectMenor, RangeColour::Red},
                                              {c.rectMaior, RangeColour::Red}};
        if (c.band) {
            fills.push_back({*c.band, RangeColour::Green});
        }
        EXPECT_EQ(d.fills, fills);
    }
}

TEST(CutRangePlaying, PlayheadAtTheWholePercentageOfTheSelection) {
    struct Case {
        const char* name;
        std::uint64_t current, first, last;
        std::uint64_t percent;
        double x;
    } cases[] = {
        {"first frame at the left edge", 10, 10, 30, 0, 0},
        {"a quarter in", 15, 10, 30, 25, 125},
        {"last frame", 29, 10, 30, 95, 475},
        {"truncated percentage", 2, 0, 3, 66, 330},
        {"one-frame selection", 7, 7, 8, 0, 0},
        {"selection without frames", 5, 5, 5, 0, 0},
        {"current before the first", 3, 10, 30, 0, 0},
        {"current at the end", 30, 10, 30, 95, 475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::playheadPercent(c.current, c.first, c.last), c.percent);
        const trim::CutRangeDrawing d =
            trim::cutRangeDrawingPlaying(kArea, c.current, c.first, c.last);
        EXPECT_EQ(d.rectMenor, (RectF{c.x, 0, 5, 20}));
        EXPECT_FALSE(d.rectMaior);
        EXPECT_FALSE(d.band);
        EXPECT_EQ(d.fills, (std::vector<trim::RangeFill>{{{0, 0, 500, 20}, RangeColour::Gray},
                                                         {d.rectMenor, RangeColour::Blue}}));
    }
}

TEST(CutRangeHitTest, LeftAndBottomEdgesInRightAndTopOut) {
    const RectF handle{100, 0, 5, 20};
    struct Case {
        platform::PointF p;
        bool inside;
    } cases[] = {
        {{100, 0}, true},   {{104.99, 19.99}, true}, {{105, 10}, false},
        {{102, 20}, false}, {{99.99, 10}, false},    {{102, -0.01}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(trim::rectContainsPoint(handle, c.p), c.inside);
    }
}

TEST(CutRangePointer, PercentageOfThePreviewWidthStrictlyInside) {
    struct Case {
        double x;
        double previewWidth;
        std::optional<float> percent;
    } cases[] = {
        {100, 400, 25.0f},       {133.3, 400, 33.325f},    {0, 400, std::nullopt},
        {-3, 400, std::nullopt}, {400, 400, std::nullopt}, {401, 400, std::nullopt},
        {10, 0, std::nullopt},  // no preview width: nothing to divide by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " of " << c.previewWidth);
        EXPECT_EQ(trim::percentAtPointer(c.x, c.previewWidth), c.percent);
    }
}

TEST(CutRangeOrder, CrossedEndsAreExchanged) {
    EXPECT_EQ(trim::orderedCutPercents({60, 50}), (trim::CutPercents{50, 60}));
    EXPECT_EQ(trim::orderedCutPercents({20, 50}), (trim::CutPercents{20, 50}));
    EXPECT_EQ(trim::orderedCutPercents({50, 50}), (trim::CutPercents{50, 50}));
}

}  // namespace
