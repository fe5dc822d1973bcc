#pragma once

#include <cstdint>
#include <optional>

#include "platform/Geometry.h"
#include "trim/EditList.h"

namespace trim {

// Thumbnail heights the zoom steps through, smallest first.
inline constexpr int kFilmstripZoomHeights[] = {36, 54, 72, 96, 128};
inline constexpr int kFilmstripZoomLevels =
    static_cast<int>(sizeof(kFilmstripZoomHeights) / sizeof(kFilmstripZoomHeights[0]));
inline constexpr int kFilmstripDefaultZoom = 2;

// The filmstrip's row of cells, one per play position, in its own top-left coordinates; the
// scroll position is the content's x at the view's left edge.
struct FilmstripLayout {
    std::uint64_t frameCount = 0;
    double cellWidth = 0.0;
    double cellHeight = 0.0;
    double spacing = 0.0;
    double viewWidth = 0.0;
    double pitch() const { return cellWidth + spacing; }
};

// The width of a 16:9 cell `height` high.
double filmstripCellWidth(double height);

// A cell for zoom level `zoom` (clamped to the levels): 16:9, each frame fitted inside it.
FilmstripLayout filmstripLayout(std::uint64_t frameCount, int zoom, double viewWidth);

double filmstripContentWidth(const FilmstripLayout& layout);
double filmstripMaxScroll(const FilmstripLayout& layout);
double clampFilmstripScroll(const FilmstripLayout& layout, double scroll);

// The play positions whose cells the view shows at `scroll`, partly or whole.
TimelineRange visibleFilmstripFrames(const FilmstripLayout& layout, double scroll);

// Where the cell of `position` is drawn at `scroll`.
platform::RectF filmstripCellRect(const FilmstripLayout& layout, double scroll,
                                  std::uint64_t position);

// The play position under the view's x (the gap after a cell belongs to it); none past the last.
std::optional<std::uint64_t> filmstripFrameAt(const FilmstripLayout& layout, double scroll,
                                              double x);

// The scroll position nearest to `scroll` that shows all of `position`'s cell.
double filmstripScrollToShow(const FilmstripLayout& layout, double scroll, std::uint64_t position);

// After a zoom from `before` to `after`: the scroll position that keeps the content under the
// view's x `anchorX` where it was.
double filmstripScrollAfterZoom(const FilmstripLayout& before, const FilmstripLayout& after,
                                double scroll, double anchorX);

}  // namespace trim
