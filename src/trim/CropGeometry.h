#pragma once

#include <optional>

#include "platform/Geometry.h"
#include "trim/CropRect.h"

// The crop on the Cut preview: where the preview shows a frame, the way between the preview's
// points and the recording's pixels, and what dragging, a preset and typed numbers make of the
// rectangle. Plain values, no Qt.
namespace trim {

// A frame's size in its own pixels.
struct FramePixels {
    int width = 0;
    int height = 0;
    friend bool operator==(const FramePixels&, const FramePixels&) = default;
};

// The part of `crop` that lies on a frame of `frame`'s size; none when it misses the frame.
std::optional<CropRect> cropOnFrame(const CropRect& crop, FramePixels frame);
// The whole frame as a crop.
CropRect wholeFrame(FramePixels frame);

// Where the preview shows a frame: the fitted rectangle in the view's points, y down from the
// top, and the frame's pixels it holds.
struct PreviewMapping {
    platform::RectF shown;
    FramePixels frame;
};
// The preview fits the frame's nominal size (its pixels over the scale it was grabbed at) into
// the view, so one recorded pixel may be less or more than one point of the view.
PreviewMapping previewMapping(platform::SizeF viewSize, platform::SizeF nominalSize,
                              FramePixels frame);
// The recording's pixel edge nearest to a point of the view, kept on the frame.
platform::PointF recordingPoint(const PreviewMapping& mapping, platform::PointF viewPoint);
// Where a rectangle of the recording's pixels shows in the view.
platform::RectF viewRect(const PreviewMapping& mapping, const CropRect& crop);

// The shapes a crop may be held to, width to height.
enum class CropAspect { Free, Wide16x9, Standard4x3, Square };

// What a press at a point of the view takes hold of.
enum class CropGrip { New, Move, TopLeft, TopRight, BottomLeft, BottomRight };
// A corner within `reach` points of the pointer, else the inside to move it (unless it is the
// whole frame), else a new rectangle from the press.
CropGrip gripAt(const PreviewMapping& mapping, const CropRect& crop, platform::PointF viewPoint,
                double reach);

// The rectangle a drag makes of `start`: the grip taken at `from` and moved to `to`, both in the
// recording's pixels. A corner moves and the opposite one stays; a new rectangle spans from
// `from` to `to`. The result lies on the frame, is at least one pixel each way and keeps the
// aspect.
CropRect draggedCrop(const CropRect& start, CropGrip grip, platform::PointF from,
                     platform::PointF to, CropAspect aspect, FramePixels frame);

// The largest rectangle of `aspect` within `crop`, centred on it (Free: the crop itself).
CropRect cropInAspect(const CropRect& crop, CropAspect aspect, FramePixels frame);

// The numbers typed into the crop's fields; the one just typed wins where the aspect makes the
// width and height depend on each other.
enum class CropField { X, Y, Width, Height };
CropRect typedCrop(const CropRect& typed, CropField changed, CropAspect aspect, FramePixels frame);

// The crop to keep: none when it covers the whole frame.
std::optional<CropRect> cropToKeep(const CropRect& crop, FramePixels frame);

}  // namespace trim
