#include "region/OverlayGeometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using platform::PointF;
using platform::RectF;
using platform::SizeF;
using region::FrameDimension;
using region::ScreenPointSquares;

const SizeF kScreen{1440, 900};
const SizeF kRegion{320, 240};

ScreenPointSquares squares(std::initializer_list<std::pair<double, double>> corners) {
    ScreenPointSquares result;
    for (auto [x, y] : corners) {
        result.emplace_back(x, y);
    }
    return result;
}

TEST(OverlayPlacement, CentresTheRegionWithTruncatedHalves) {
    struct Case {
        const char* name;
        SizeF screen;
        SizeF region;
        ScreenPointSquares expected;
    } cases[] = {
        {"1440x900", kScreen, kRegion,
         squares({{555, 325}, {875, 325}, {715, 445}, {555, 565}, {875, 565}})},
        // (1365 - 320) / 2 = 522.5 truncates to 522.
        {"odd screen width",
         {1365, 900},
         kRegion,
         squares({{517, 325}, {837, 325}, {677, 445}, {517, 565}, {837, 565}})},
        // w = 321, h = 241; x0 = trunc(559.5), y0 = trunc(329.5); w/2 = 160, h/2 = 120.
        {"fractional odd region",
         kScreen,
         {321.9, 241.5},
         squares({{554, 324}, {875, 324}, {714, 444}, {554, 565}, {875, 565}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(region::placeHandleSquares(c.screen, c.region), c.expected);
    }
}

TEST(OverlayPlacement, FirstRedrawPublishesTheInitialRectangle) {
    EXPECT_EQ(region::boundingRectOfHandleSquares(region::placeHandleSquares(kScreen, kRegion)),
              (RectF{560, 330, 320, 240}));
}

TEST(OverlayDrag, MovesTheHandleItsMatesAndTheCentre) {
    struct Case {
        const char* name;
        std::int32_t handle;
        PointF to;
        ScreenPointSquares expected;
        RectF published;
    } cases[] = {
        {"handle 4 outward",
         4,
         {1000.7, 700.2},
         squares({{555, 325}, {1000.7, 325}, {777, 512}, {555, 700.2}, {1000.7, 700.2}}),
         {560, 330, 445, 375}},
        // Past handle 1: the centre's half-width is -25/2, truncated toward zero to -12.
        {"handle 0 past handle 1",
         0,
         {900, 325},
         squares({{900, 325}, {875, 325}, {888, 445}, {900, 565}, {875, 565}}),
         {880, 330, 25, 240}},
        {"handle 1 down and right",
         1,
         {950.9, 300.5},
         squares({{555, 300.5}, {950.9, 300.5}, {752, 432}, {555, 565}, {950.9, 565}}),
         {560, 305, 395, 265}},
        {"handle 3 up and left",
         3,
         {500.2, 600.8},
         squares({{500.2, 325}, {875, 325}, {687, 462}, {500.2, 600.8}, {875, 600.8}}),
         {505, 330, 375, 275}},
        // Negative positions truncate toward zero (-20.7 gives -20, not -21).
        {"handle 0 off the screen",
         0,
         {-20.7, -10.3},
         squares({{-20.7, -10.3}, {875, -10.3}, {427, 277}, {-20.7, 565}, {875, 565}}),
         {-15, -5, 895, 575}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenPointSquares list = region::placeHandleSquares(kScreen, kRegion);
        EXPECT_TRUE(region::dragHandleSquare(list, c.handle, c.to));
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(region::boundingRectOfHandleSquares(list), c.published);
    }
}

TEST(OverlayDrag, ConfirmHandleNoHandleAndShortListsMoveNothing) {
    const ScreenPointSquares placed = region::placeHandleSquares(kScreen, kRegion);
    for (std::int32_t index : {2, -1, 5}) {
        SCOPED_TRACE(index);
        ScreenPointSquares list = placed;
        EXPECT_FALSE(region::dragHandleSquare(list, index, {10, 10}));
        EXPECT_EQ(list, placed);
    }
    ScreenPointSquares shortList = squares({{0, 0}, {10, 0}});
    EXPECT_FALSE(region::dragHandleSquare(shortList, 0, {5, 5}));
    EXPECT_EQ(shortList, squares({{0, 0}, {10, 0}}));
}

TEST(OverlayHitTest, BoundsIncludedFirstIndexWins) {
    const ScreenPointSquares placed = region::placeHandleSquares(kScreen, kRegion);
    struct Case {
        const char* name;
        PointF p;
        std::int32_t expected;
    } cases[] = {
        {"lower-left corner of square 0", {555, 325}, 0},
        {"right and top edge of square 0", {565, 335}, 0},
        {"just right of square 0", {565.01, 330}, -1},
        {"just below square 0", {560, 324.99}, -1},
        {"inside square 1", {880, 330}, 1},
        {"centre of the confirm square", {720, 450}, 2},
        {"top edge of square 3", {560, 575}, 3},
        {"right edge of square 4", {885, 570}, 4},
        {"inside the rectangle, off the squares", {700, 500}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(region::hitHandleSquare(placed, c.p), c.expected);
    }
}

TEST(OverlayDrawingList, SquaresAndCrossFollowTheHandles) {
    ScreenPointSquares list = region::placeHandleSquares(kScreen, kRegion);
    region::dragHandleSquare(list, 4, {1000.7, 700.2});
    const std::optional<region::OverlayDrawing> drawing = region::overlayDrawing(list);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->outline, (RectF{560, 330, 445, 375}));
    EXPECT_EQ(drawing->cornerSquares[0], (RectF{555, 325, 10, 10}));
    EXPECT_EQ(drawing->cornerSquares[1], (RectF{1000.7, 325, 10, 10}));
    EXPECT_EQ(drawing->cornerSquares[2], (RectF{555, 700.2, 10, 10}));
    EXPECT_EQ(drawing->cornerSquares[3], (RectF{1000.7, 700.2, 10, 10}));
    EXPECT_EQ(drawing->confirmSquare, (RectF{777, 512, 10, 10}));
    EXPECT_EQ(drawing->cross[0], (region::LineF{{779, 514}, {785, 520}}));
    EXPECT_EQ(drawing->cross[1], (region::LineF{{785, 514}, {779, 520}}));

    EXPECT_FALSE(region::overlayDrawing({}));
    EXPECT_EQ(region::boundingRectOfHandleSquares({}), RectF{});
}

TEST(OverlayTruncation, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(region::truncToInt32(-20.7), -20);
    EXPECT_EQ(region::truncToInt32(1e12), INT32_MAX);
    EXPECT_EQ(region::truncToInt32(-1e12), INT32_MIN);
    EXPECT_EQ(region::truncToInt32(std::nan("")), 0);
}

}  // namespace
