#include "trim/FilmstripLayout.h"

#include <algorithm>
#include <cmath>

namespace trim {

namespace {

constexpr double kCellSpacing = 4.0;
constexpr double kCellAspect = 16.0 / 9.0;

}  // namespace

double filmstripCellWidth(double height) {
    return std::round(height * kCellAspect);
}

FilmstripLayout filmstripLayout(std::uint64_t frameCount, int zoom, double viewWidth) {
    const int level = std::clamp(zoom, 0, kFilmstripZoomLevels - 1);
    const double height = kFilmstripZoomHeights[level];
    return {frameCount, filmstripCellWidth(height), height, kCellSpacing, std::max(viewWidth, 0.0)};
}

double filmstripContentWidth(const FilmstripLayout& layout) {
    if (layout.frameCount == 0) {
        return 0.0;
    }
    return static_cast<double>(layout.frameCount) * layout.pitch() - layout.spacing;
}

double filmstripMaxScroll(const FilmstripLayout& layout) {
    return std::max(filmstripContentWidth(layout) - layout.viewWidth, 0.0);
}

double clampFilmstripScroll(const FilmstripLayout& layout, double scroll) {
    if (std::isnan(scroll)) {
        return 0.0;
    }
    return std::clamp(scroll, 0.0, filmstripMaxScroll(layout));
}

TimelineRange visibleFilmstripFrames(const FilmstripLayout& layout, double scroll) {
    if (layout.frameCount == 0 || !(layout.pitch() > 0.0) || !(layout.viewWidth > 0.0)) {
        return {};
    }
    scroll = clampFilmstripScroll(layout, scroll);
    const auto first = static_cast<std::uint64_t>(std::floor(scroll / layout.pitch()));
    const auto end =
        static_cast<std::uint64_t>(std::ceil((scroll + layout.viewWidth) / layout.pitch()));
    return {std::min(first, layout.frameCount), std::min(end, layout.frameCount)};
}

platform::RectF filmstripCellRect(const FilmstripLayout& layout, double scroll,
                                  std::uint64_t position) {
    return {static_cast<double>(position) * layout.pitch() - scroll, 0.0, layout.cellWidth,
            layout.cellHeight};
}

std::optional<std::uint64_t> filmstripFrameAt(const FilmstripLayout& layout, double scroll,
                                              double x) {
    const double content = scroll + x;
    if (!(layout.pitch() > 0.0) || !(content >= 0.0)) {
        return std::nullopt;
    }
    const auto position = static_cast<std::uint64_t>(std::floor(content / layout.pitch()));
    if (position >= layout.frameCount) {
        return std::nullopt;
    }
    return position;
}

double filmstripScrollToShow(const FilmstripLayout& layout, double scroll, std::uint64_t position) {
    const double left = static_cast<double>(position) * layout.pitch();
    const double right = left + layout.cellWidth;
    if (left < scroll) {
        scroll = left;
    } else if (right > scroll + layout.viewWidth) {
        scroll = right - layout.viewWidth;
    }
    return clampFilmstripScroll(layout, scroll);
}

double filmstripScrollAfterZoom(const FilmstripLayout& before, const FilmstripLayout& after,
                                double scroll, double anchorX) {
    if (!(before.pitch() > 0.0)) {
        return clampFilmstripScroll(after, 0.0);
    }
    const double cells = (scroll + anchorX) / before.pitch();
    return clampFilmstripScroll(after, cells * after.pitch() - anchorX);
}

}  // namespace trim
