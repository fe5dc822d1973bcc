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
        {"0 and 100", 0.0f, 100.0f, {0, 0, 10, 20}, {490, 0, 10, 20}, RectF{10, 0, 480, 20}},
        {"20 and 60", 20.0f, 60.0f, {100, 0, 10, 20}, {290, 0, 10, 20}, RectF{110, 0, 180, 20}},
        // 33.3f × 500 / 100 is 166.4999962 in double and 166.5 once rounded to single precision.
        {"single precision",
         33.3f,
         66.7f,
         {166.5, 0, 10, 20},
         {323.5, 0, 10, 20},
         RectF{176.5, 0, 147, 20}},
        {"handles touching", 0.0f, 4.0f, {0, 0, 10, 20}, {10, 0, 10, 20}, std::nullopt},
        {"handles drawn at one place",
         50.0f,
         52.0f,
         {250, 0, 10, 20},
         {250, 0, 10, 20},
         std::nullopt},
        {"equal percentages", 50.0f, 50.0f, {250, 0, 10, 20}, {240, 0, 10, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trim::CutRangeDrawing d = trim::cutRangeDrawingStopped(kArea, c.menor, c.maior);
        EXPECT_EQ(d.rectMenor, c.rectMenor);
        EXPECT_EQ(d.rectMaior, c.rectMaior);
        EXPECT_EQ(d.band, c.band);
        EXPECT_FALSE(d.playhead);

        std::vector<trim::RangeFill> fills = {{{0, 0, 500, 20}, RangeColour::Gray},
                                              {c.rectMenor, RangeColour::Red},
                                              {c.rectMaior, RangeColour::Red}};
        if (c.band) {
            fills.push_back({*c.band, RangeColour::Green});
        }
        EXPECT_EQ(d.fills, fills);
    }
}

TEST(CutRangePlaying, HandlesStayAndThePlayheadMarksTheCurrentFrame) {
    struct Case {
        const char* name;
        std::uint64_t current, frames;
        std::optional<double> x;
    } cases[] = {
        {"first frame", 0, 10, 23.5},
        {"frame 3 of 10: centred on its tenth", 3, 10, 173.5},
        {"last frame", 9, 10, 473.5},
        {"past the end: the last frame", 12, 10, 473.5},
        {"kept inside the control", 999, 1000, 497},
        {"no frames: no playhead", 0, 0, std::nullopt},
    };
    const trim::CutRangeDrawing stopped = trim::cutRangeDrawingStopped(kArea, 20.0f, 60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trim::CutRangeDrawing d =
            trim::cutRangeDrawingPlaying(kArea, 20.0f, 60.0f, c.current, c.frames);
        EXPECT_EQ(d.rectMenor, stopped.rectMenor);
        EXPECT_EQ(d.rectMaior, stopped.rectMaior);
        EXPECT_EQ(d.band, stopped.band);
        std::vector<trim::RangeFill> fills = stopped.fills;
        if (c.x) {
            ASSERT_TRUE(d.playhead);
            EXPECT_EQ(*d.playhead, (RectF{*c.x, 0, 3, 20}));
            fills.push_back({*d.playhead, RangeColour::Blue});
        } else {
            EXPECT_FALSE(d.playhead);
        }
        EXPECT_EQ(d.fills, fills);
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

TEST(CutRangePointer, PercentageOfThePreviewWidthAndTheEndsPastIt) {
    struct Case {
        double x;
        double previewWidth;
        std::optional<float> percent;
    } cases[] = {
        {100, 400, 25.0f},     {133.3, 400, 33.325f}, {0, 400, 0.0f}, {-3, 400, 0.0f},
        {400, 400, 100.0f},    {401, 400, 100.0f},  // dragged past an end: that end
        {10, 0, std::nullopt},                      // no preview width: nothing to divide by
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
