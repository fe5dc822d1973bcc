#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace recording {

// Pixels per point of a grab of the whole desktop (every monitor). Taken from the grab's pixels
// against the desktop's size in points when both are known and give the same density both ways;
// else the screen's device pixel ratio; else 1. Never from how the grab's width compares with
// one monitor's: two equal monitors side by side are twice as wide at one pixel per point.
double grabPixelDensity(platform::SizeF desktopSizeInPoints, int grabPixelWidth,
                        int grabPixelHeight, double devicePixelRatio);

// The grab with its size in points at that density: unchanged at 1, through
// Scale_Image_By_Percentage otherwise (2 gives the sizes of a 50 % scaling). An empty grab gives
// an empty image: the caller keeps its previous capture.
platform::Image applyGrabDensity(const platform::Image& grab, double density);

// The capture rectangle drawn on an overlay that covers `monitor`, as a rectangle of the
// whole-desktop image. `regionOnMonitor` is in points from the monitor's lower-left corner,
// y up; `monitor` and `desktop` are in Qt's top-left desktop points (a screen's geometry and
// the virtual desktop's); the result is in points from the desktop image's lower-left corner.
platform::RectF regionInDesktopImage(const platform::RectF& regionOnMonitor,
                                     const platform::RectF& monitor,
                                     const platform::RectF& desktop);

}  // namespace recording
