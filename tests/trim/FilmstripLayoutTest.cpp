#include "trim/FilmstripLayout.h"

#include <gtest/gtest.h>

#include "trim/FilmstripSelection.h"

namespace {

using trim::CutHandle;
using trim::FilmstripLayout;
using trim::SelectionFrames;
using trim::TimelineRange;

// Cells 128 × 72 with 4 between them: a pitch of 132; a view 500 wide.
FilmstripLayout strip(std::uint64_t frames, double viewWidth = 500) {
    return trim::filmstripLayout(frames, 2, viewWidth);
}

TEST(FilmstripLayout, CellsAndContentFollowTheZoom) {
    const FilmstripLayout layout = strip(100);
    EXPECT_EQ(layout.cellWidth, 128);
    EXPECT_EQ(layout.cellHeight, 72);
    EXPECT_EQ(layout.pitch(), 132);
    EXPECT_EQ(trim::filmstripContentWidth(layout), 100 * 132 - 4);
    EXPECT_EQ(trim::filmstripMaxScroll(layout), 100 * 132 - 4 - 500);
    EXPECT_EQ(trim::filmstripMaxScroll(strip(3)), 0);  // fits: no scrolling
    EXPECT_EQ(trim::filmstripContentWidth(strip(0)), 0);
    EXPECT_EQ(trim::filmstripLayout(1, -3, 500).cellHeight, trim::kFilmstripZoomHeights[0]);
    EXPECT_EQ(trim::filmstripLayout(1, 99, 500).cellHeight,
              trim::kFilmstripZoomHeights[trim::kFilmstripZoomLevels - 1]);
}

TEST(FilmstripLayout, VisibleFramesAtAScrollPosition) {
    struct Case {
        const char* name;
        std::uint64_t frames;
        double scroll;
        TimelineRange visible;
    } cases[] = {
        {"start", 100, 0, {0, 4}},
        {"a cell cut at each side", 100, 200, {1, 6}},
        {"at a cell's edge", 100, 264, {2, 6}},
        {"end of the strip", 100, 100 * 132 - 4 - 500, {96, 100}},
        {"scrolled past the end: clamped", 100, 1e9, {96, 100}},
        {"before the start: clamped", 100, -50, {0, 4}},
        {"fewer frames than fit", 2, 0, {0, 2}},
        {"no frames", 0, 0, {0, 0}},
        {"10,000 frames, far in", 10000, 660000, {5000, 5004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::visibleFilmstripFrames(strip(c.frames), c.scroll), c.visible);
    }
}

TEST(FilmstripLayout, AClickHitsThePlayPositionUnderIt) {
    struct Case {
        double scroll, x;
        std::optional<std::uint64_t> position;
    } cases[] = {
        {0, 0, 0},   {0, 127, 0},  {0, 130, 0},  // the gap after a cell belongs to it
        {0, 132, 1}, {200, 10, 1}, {200, 70, 2}, {0, -1, std::nullopt}, {0, 499, 3},
    };
    const FilmstripLayout layout = strip(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scroll << " + " << c.x);
        EXPECT_EQ(trim::filmstripFrameAt(layout, c.scroll, c.x), c.position);
    }
    EXPECT_EQ(trim::filmstripFrameAt(strip(3), 0, 499), std::nullopt);  // past the last cell
    EXPECT_EQ(trim::filmstripCellRect(layout, 200, 2), (platform::RectF{64, 0, 128, 72}));
}

TEST(FilmstripLayout, ScrollingShowsAFrameAndZoomKeepsThePointersFrame) {
    const FilmstripLayout layout = strip(100);
    EXPECT_EQ(trim::filmstripScrollToShow(layout, 0, 2), 0);       // already shown
    EXPECT_EQ(trim::filmstripScrollToShow(layout, 0, 10), 948);    // its right edge at the view's
    EXPECT_EQ(trim::filmstripScrollToShow(layout, 2000, 3), 396);  // its left edge at the view's
    EXPECT_EQ(trim::filmstripScrollToShow(layout, 0, 99), trim::filmstripMaxScroll(layout));

    // Frame 10's left edge under the pointer at x 100, before and after zooming in.
    const FilmstripLayout larger = trim::filmstripLayout(100, 3, 500);
    const double scroll = trim::filmstripScrollAfterZoom(layout, larger, 1220, 100);
    EXPECT_EQ(trim::filmstripFrameAt(larger, scroll, 100), 10u);
    EXPECT_DOUBLE_EQ(scroll + 100, 10 * larger.pitch());
    EXPECT_EQ(trim::filmstripScrollAfterZoom(layout, strip(3), 1220, 100), 0);  // clamped
}

TEST(FilmstripSelection, ClickPicksOneFrameShiftClickExtends) {
    struct Case {
        const char* name;
        SelectionFrames current;
        std::optional<std::uint64_t> anchor;
        std::uint64_t position;
        bool extend;
        trim::FilmstripPick pick;
    } cases[] = {
        {"click", {0, 10}, std::nullopt, 4, false, {{4, 5}, 4, CutHandle::Menor}},
        {"shift+click after the anchor", {4, 5}, 4, 7, true, {{4, 8}, 4, CutHandle::Maior}},
        {"shift+click before the anchor", {4, 8}, 4, 2, true, {{2, 5}, 4, CutHandle::Menor}},
        {"no anchor: grows to the right",
         {3, 6},
         std::nullopt,
         8,
         true,
         {{3, 9}, 3, CutHandle::Maior}},
        {"no anchor: grows to the left",
         {3, 6},
         std::nullopt,
         1,
         true,
         {{1, 6}, 5, CutHandle::Menor}},
        {"anchor outside the selection (handles moved)",
         {3, 6},
         9,
         4,
         true,
         {{3, 5}, 3, CutHandle::Maior}},
        {"nothing selected: like a click",
         {5, 5},
         std::nullopt,
         2,
         true,
         {{2, 3}, 2, CutHandle::Menor}},
        {"past the end: the last frame",
         {0, 10},
         std::nullopt,
         15,
         false,
         {{9, 10}, 9, CutHandle::Menor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::filmstripPick(c.current, c.anchor, c.position, c.extend, 10), c.pick);
    }
}

TEST(FilmstripSelection, PercentagesSelectExactlyThePickedFrames) {
    for (std::uint64_t frames : {1, 7, 10, 997, 10000, 1000003}) {
        for (const SelectionFrames selection :
             {SelectionFrames{0, 1}, SelectionFrames{frames / 2, frames / 2 + 1},
              SelectionFrames{frames - 1, frames}, SelectionFrames{0, frames}}) {
            const trim::CutPercents percents = trim::percentsForSelection(selection, frames);
            EXPECT_EQ(trim::selectionFrames(percents.f_Cut_Percent_Menor,
                                            percents.f_Cut_Percent_Maior, frames),
                      selection)
                << frames;
        }
    }
}

}  // namespace
