#include "trim/CropGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "recording/BestFitFrame.h"

namespace trim {

namespace {

struct Ratio {
    int across = 0;
    int down = 0;
};

std::optional<Ratio> ratioOf(CropAspect aspect) {
    switch (aspect) {
        case CropAspect::Wide16x9:
            return Ratio{16, 9};
        case CropAspect::Standard4x3:
            return Ratio{4, 3};
        case CropAspect::Square:
            return Ratio{1, 1};
        case CropAspect::Free:
            break;
    }
    return std::nullopt;
}

int heightFor(int width, Ratio ratio) {
    return std::max(
        1, static_cast<int>(std::lround(static_cast<double>(width) * ratio.down / ratio.across)));
}

int widthFor(int height, Ratio ratio) {
    return std::max(
        1, static_cast<int>(std::lround(static_cast<double>(height) * ratio.across / ratio.down)));
}

struct Corner {
    int x = 0;
    int y = 0;
};

Corner edgeOnFrame(platform::PointF point, FramePixels frame) {
    return {std::clamp(static_cast<int>(std::lround(point.x)), 0, frame.width),
            std::clamp(static_cast<int>(std::lround(point.y)), 0, frame.height)};
}

// The length from `anchor` towards `toward` along one axis, and the way it goes; where there is
// no room that way it goes the other.
struct Span {
    int length = 0;
    bool forward = true;
    int room = 0;
};

Span spanFrom(int anchor, int toward, bool preferForward, int limit) {
    Span span{std::abs(toward - anchor), toward == anchor ? preferForward : toward > anchor, 0};
    span.room = span.forward ? limit - anchor : anchor;
    if (span.room < 1) {
        span.forward = !span.forward;
        span.room = span.forward ? limit - anchor : anchor;
    }
    return span;
}

// The rectangle between a corner that stays and one the pointer holds.
CropRect spanned(Corner anchor, Corner moving, bool preferRight, bool preferDown, CropAspect aspect,
                 FramePixels frame) {
    const Span across = spanFrom(anchor.x, moving.x, preferRight, frame.width);
    const Span down = spanFrom(anchor.y, moving.y, preferDown, frame.height);
    int width = std::clamp(across.length, 1, across.room);
    int height = std::clamp(down.length, 1, down.room);
    if (const std::optional<Ratio> ratio = ratioOf(aspect)) {
        // The larger of the two sizes the pointer asks for, then what the frame has room for.
        if (static_cast<long long>(across.length) * ratio->down >=
            static_cast<long long>(down.length) * ratio->across) {
            height = heightFor(width, *ratio);
        } else {
            width = widthFor(height, *ratio);
        }
        if (width > across.room) {
            width = across.room;
            height = heightFor(width, *ratio);
        }
        if (height > down.room) {
            height = down.room;
            width = std::min(widthFor(height, *ratio), across.room);
        }
    }
    return {across.forward ? anchor.x : anchor.x - width,
            down.forward ? anchor.y : anchor.y - height, width, height};
}

CropRect onFrameOrWhole(const CropRect& crop, FramePixels frame) {
    return cropOnFrame(crop, frame).value_or(wholeFrame(frame));
}

}  // namespace

std::optional<CropRect> cropOnFrame(const CropRect& crop, FramePixels frame) {
    const int left = std::max(crop.x, 0);
    const int top = std::max(crop.y, 0);
    const int right = std::min(crop.x + crop.width, frame.width);
    const int bottom = std::min(crop.y + crop.height, frame.height);
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    return CropRect{left, top, right - left, bottom - top};
}

CropRect wholeFrame(FramePixels frame) {
    return {0, 0, frame.width, frame.height};
}

PreviewMapping previewMapping(platform::SizeF viewSize, platform::SizeF nominalSize,
                              FramePixels frame) {
    const platform::RectF fit = recording::return_Best_Fit_Frame(nominalSize, viewSize);
    // The fit counts y up from the bottom; the view counts it down from the top.
    return {{fit.x, viewSize.height - fit.y - fit.height, fit.width, fit.height}, frame};
}

platform::PointF recordingPoint(const PreviewMapping& mapping, platform::PointF viewPoint) {
    const platform::RectF& shown = mapping.shown;
    if (shown.width <= 0.0 || shown.height <= 0.0) {
        return {};
    }
    const double x = (viewPoint.x - shown.x) * mapping.frame.width / shown.width;
    const double y = (viewPoint.y - shown.y) * mapping.frame.height / shown.height;
    return {std::clamp(std::round(x), 0.0, static_cast<double>(mapping.frame.width)),
            std::clamp(std::round(y), 0.0, static_cast<double>(mapping.frame.height))};
}

platform::RectF viewRect(const PreviewMapping& mapping, const CropRect& crop) {
    const platform::RectF& shown = mapping.shown;
    if (mapping.frame.width <= 0 || mapping.frame.height <= 0) {
        return {};
    }
    const double sx = shown.width / mapping.frame.width;
    const double sy = shown.height / mapping.frame.height;
    return {shown.x + crop.x * sx, shown.y + crop.y * sy, crop.width * sx, crop.height * sy};
}

CropGrip gripAt(const PreviewMapping& mapping, const CropRect& crop, platform::PointF viewPoint,
                double reach) {
    const platform::RectF r = viewRect(mapping, crop);
    struct Candidate {
        CropGrip grip;
        double x, y;
    };
    const Candidate corners[] = {{CropGrip::TopLeft, r.x, r.y},
                                 {CropGrip::TopRight, r.x + r.width, r.y},
                                 {CropGrip::BottomLeft, r.x, r.y + r.height},
                                 {CropGrip::BottomRight, r.x + r.width, r.y + r.height}};
    std::optional<CropGrip> nearest;
    double nearestDistance = reach;
    for (const Candidate& corner : corners) {
        const double distance =
            std::max(std::abs(viewPoint.x - corner.x), std::abs(viewPoint.y - corner.y));
        if (distance <= nearestDistance) {
            nearest = corner.grip;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        return *nearest;
    }
    const bool inside = viewPoint.x >= r.x && viewPoint.x <= r.x + r.width && viewPoint.y >= r.y &&
                        viewPoint.y <= r.y + r.height;
    // The whole frame cannot move: a press in it starts the rectangle the user means.
    const bool movable = crop != wholeFrame(mapping.frame);
    return inside && movable ? CropGrip::Move : CropGrip::New;
}

CropRect draggedCrop(const CropRect& start, CropGrip grip, platform::PointF from,
                     platform::PointF to, CropAspect aspect, FramePixels frame) {
    const CropRect s = onFrameOrWhole(start, frame);
    const Corner pressed = edgeOnFrame(from, frame);
    const Corner now = edgeOnFrame(to, frame);
    const int dx = now.x - pressed.x;
    const int dy = now.y - pressed.y;
    const int right = s.x + s.width;
    const int bottom = s.y + s.height;
    auto moved = [&](int x, int y) {
        return edgeOnFrame({static_cast<double>(x + dx), static_cast<double>(y + dy)}, frame);
    };
    switch (grip) {
        case CropGrip::Move:
            return {std::clamp(s.x + dx, 0, frame.width - s.width),
                    std::clamp(s.y + dy, 0, frame.height - s.height), s.width, s.height};
        case CropGrip::TopLeft:
            return spanned({right, bottom}, moved(s.x, s.y), false, false, aspect, frame);
        case CropGrip::TopRight:
            return spanned({s.x, bottom}, moved(right, s.y), true, false, aspect, frame);
        case CropGrip::BottomLeft:
            return spanned({right, s.y}, moved(s.x, bottom), false, true, aspect, frame);
        case CropGrip::BottomRight:
            return spanned({s.x, s.y}, moved(right, bottom), true, true, aspect, frame);
        case CropGrip::New:
            break;
    }
    return spanned(pressed, now, true, true, aspect, frame);
}

CropRect cropInAspect(const CropRect& crop, CropAspect aspect, FramePixels frame) {
    const CropRect c = onFrameOrWhole(crop, frame);
    const std::optional<Ratio> ratio = ratioOf(aspect);
    if (!ratio) {
        return c;
    }
    int width = c.width;
    int height = heightFor(width, *ratio);
    if (height > c.height) {
        height = c.height;
        width = std::min(widthFor(height, *ratio), c.width);
    }
    return {c.x + (c.width - width) / 2, c.y + (c.height - height) / 2, width, height};
}

CropRect typedCrop(const CropRect& typed, CropField changed, CropAspect aspect, FramePixels frame) {
    const int x = std::clamp(typed.x, 0, std::max(frame.width - 1, 0));
    const int y = std::clamp(typed.y, 0, std::max(frame.height - 1, 0));
    const int roomX = std::max(frame.width - x, 1);
    const int roomY = std::max(frame.height - y, 1);
    int width = std::clamp(typed.width, 1, roomX);
    int height = std::clamp(typed.height, 1, roomY);
    if (const std::optional<Ratio> ratio = ratioOf(aspect)) {
        if (changed == CropField::Height) {
            width = widthFor(height, *ratio);
            if (width > roomX) {
                width = roomX;
                height = std::min(heightFor(width, *ratio), roomY);
            }
        } else {
            height = heightFor(width, *ratio);
            if (height > roomY) {
                height = roomY;
                width = std::min(widthFor(height, *ratio), roomX);
            }
        }
    }
    return {x, y, width, height};
}

std::optional<CropRect> cropToKeep(const CropRect& crop, FramePixels frame) {
    const std::optional<CropRect> kept = cropOnFrame(crop, frame);
    if (!kept || *kept == wholeFrame(frame)) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace trim
