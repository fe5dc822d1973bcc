#include "trim/CropGeometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::PointF;
using platform::RectF;
using platform::SizeF;
using trim::CropAspect;
using trim::CropField;
using trim::CropGrip;
using trim::CropRect;
using trim::FramePixels;

TEST(CropGeometry, ThePreviewAndTheRecordingMapOntoEachOther) {
    struct Case {
        const char* name;
        SizeF view;
        SizeF nominal;
        FramePixels frame;
        RectF shown;
        PointF viewPoint;
        PointF recorded;
        CropRect crop;
        RectF cropShown;
    };
    const Case cases[] = {
        {"scaled down to half",
         {200, 100},
         {400, 200},
         {400, 200},
         {0, 0, 200, 100},
         {100, 50},
         {200, 100},
         {40, 20, 100, 50},
         {20, 10, 50, 25}},
        {"grabbed at twice the scale: a point is two pixels",
         {200, 100},
         {200, 100},
         {400, 200},
         {0, 0, 200, 100},
         {50.2, 25},
         {100, 50},
         {2, 2, 10, 6},
         {1, 1, 5, 3}},
        {"odd sizes, one to one",
         {101, 51},
         {101, 51},
         {101, 51},
         {0, 0, 101, 51},
         {100.6, 0.4},
         {101, 0},
         {1, 1, 99, 49},
         {1, 1, 99, 49}},
        {"letterboxed: beside the picture is its edge",
         {300, 100},
         {100, 100},
         {100, 100},
         {100, 0, 100, 100},
         {50, 150},
         {0, 100},
         {10, 0, 1, 1},
         {110, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trim::PreviewMapping mapping = trim::previewMapping(c.view, c.nominal, c.frame);
        EXPECT_EQ(mapping.shown, c.shown);
        EXPECT_EQ(trim::recordingPoint(mapping, c.viewPoint), c.recorded);
        EXPECT_EQ(trim::viewRect(mapping, c.crop), c.cropShown);
    }
}

TEST(CropGeometry, AFrameOfAnotherSizeKeepsWhatOfTheCropLiesOnIt) {
    const CropRect crop{100, 50, 301, 201};
    struct Case {
        const char* name;
        FramePixels frame;
        std::optional<CropRect> on;
        std::optional<CropRect> kept;
    };
    const Case cases[] = {
        {"the frame it was drawn on", {640, 480}, crop, crop},
        {"a smaller frame after the screen changed",
         {321, 241},
         CropRect{100, 50, 221, 191},
         CropRect{100, 50, 221, 191}},
        {"a frame it misses", {100, 480}, std::nullopt, std::nullopt},
        {"exactly the frame: nothing to keep",
         {401, 251},
         CropRect{100, 50, 301, 201},
         CropRect{100, 50, 301, 201}},
        {"a frame wholly above and left of it", {64, 48}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::cropOnFrame(crop, c.frame), c.on);
        EXPECT_EQ(trim::cropToKeep(crop, c.frame), c.kept);
    }
    EXPECT_EQ(trim::cropToKeep({0, 0, 640, 480}, {640, 480}), std::nullopt);
    EXPECT_EQ(trim::cropToKeep({-5, -5, 700, 500}, {640, 480}), std::nullopt);
}

TEST(CropGeometry, ADragMakesARectangleOnTheFrameInTheAspect) {
    const FramePixels frame{641, 361};
    const CropRect start{100, 100, 200, 100};
    struct Case {
        const char* name;
        CropGrip grip;
        PointF from, to;
        CropAspect aspect;
        CropRect made;
    };
    const Case cases[] = {
        {"a new rectangle", CropGrip::New, {10, 20}, {41, 33}, CropAspect::Free, {10, 20, 31, 13}},
        {"a new rectangle dragged up and left",
         CropGrip::New,
         {41, 33},
         {10, 20},
         CropAspect::Free,
         {10, 20, 31, 13}},
        {"a click: one pixel",
         CropGrip::New,
         {640, 360},
         {640, 360},
         CropAspect::Free,
         {640, 360, 1, 1}},
        {"a click on the far edge",
         CropGrip::New,
         {641, 361},
         {641, 361},
         CropAspect::Free,
         {640, 360, 1, 1}},
        {"beyond the frame stops at its edge",
         CropGrip::New,
         {600, 300},
         {900, -50},
         CropAspect::Free,
         {600, 0, 41, 300}},
        {"square from the larger side",
         CropGrip::New,
         {0, 0},
         {50, 20},
         CropAspect::Square,
         {0, 0, 50, 50}},
        {"16:9 within the frame's room",
         CropGrip::New,
         {0, 300},
         {160, 350},
         CropAspect::Wide16x9,
         {0, 300, 108, 61}},
        {"moved", CropGrip::Move, {150, 150}, {170, 140}, CropAspect::Free, {120, 90, 200, 100}},
        {"moved against the edge",
         CropGrip::Move,
         {150, 150},
         {900, 900},
         CropAspect::Free,
         {441, 261, 200, 100}},
        {"bottom-right corner",
         CropGrip::BottomRight,
         {300, 200},
         {351, 231},
         CropAspect::Free,
         {100, 100, 251, 131}},
        {"top-left corner, the other stays",
         CropGrip::TopLeft,
         {100, 100},
         {51, 81},
         CropAspect::Free,
         {51, 81, 249, 119}},
        {"top-right corner past the left one flips",
         CropGrip::TopRight,
         {300, 100},
         {50, 150},
         CropAspect::Free,
         {50, 150, 50, 50}},
        {"bottom-left corner in 4:3",
         CropGrip::BottomLeft,
         {100, 200},
         {0, 200},
         CropAspect::Standard4x3,
         {0, 100, 300, 225}},
        {"a corner onto the other: one pixel",
         CropGrip::BottomRight,
         {300, 200},
         {100, 100},
         CropAspect::Free,
         {100, 100, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CropRect made = trim::draggedCrop(start, c.grip, c.from, c.to, c.aspect, frame);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(trim::cropOnFrame(made, frame), made) << "on the frame";
    }
}

TEST(CropGeometry, APressTakesACornerTheInsideOrStartsAnew) {
    const trim::PreviewMapping mapping = trim::previewMapping({400, 200}, {800, 400}, {800, 400});
    const CropRect crop{200, 100, 400, 200};  // shown at (100, 50) 200 x 100
    struct Case {
        PointF at;
        CropGrip grip;
    };
    const Case cases[] = {
        {{97, 53}, CropGrip::TopLeft},      {{304, 48}, CropGrip::TopRight},
        {{100, 150}, CropGrip::BottomLeft}, {{299, 151}, CropGrip::BottomRight},
        {{200, 100}, CropGrip::Move},       {{20, 20}, CropGrip::New},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(trim::gripAt(mapping, crop, c.at, 6.0), c.grip);
    }
    EXPECT_EQ(trim::gripAt(mapping, {0, 0, 800, 400}, {200, 100}, 6.0), CropGrip::New)
        << "the whole frame does not move";
}

TEST(CropGeometry, PresetsAndTypedNumbersStayOnTheFrame) {
    const FramePixels frame{641, 361};
    EXPECT_EQ(trim::cropInAspect({0, 0, 641, 361}, CropAspect::Wide16x9, frame),
              (CropRect{0, 0, 641, 361}));
    EXPECT_EQ(trim::cropInAspect({0, 0, 641, 361}, CropAspect::Square, frame),
              (CropRect{140, 0, 361, 361}));
    EXPECT_EQ(trim::cropInAspect({10, 10, 401, 101}, CropAspect::Standard4x3, frame),
              (CropRect{143, 10, 135, 101}));
    EXPECT_EQ(trim::cropInAspect({10, 10, 401, 101}, CropAspect::Free, frame),
              (CropRect{10, 10, 401, 101}));

    struct Case {
        const char* name;
        CropRect typed;
        CropField changed;
        CropAspect aspect;
        CropRect made;
    };
    const Case cases[] = {
        {"as typed", {3, 5, 101, 77}, CropField::Width, CropAspect::Free, {3, 5, 101, 77}},
        {"beyond the frame", {700, -4, 900, 0}, CropField::X, CropAspect::Free, {640, 0, 1, 1}},
        {"width too large for where it starts",
         {600, 0, 100, 10},
         CropField::Width,
         CropAspect::Free,
         {600, 0, 41, 10}},
        {"a width in 16:9 sets the height",
         {0, 0, 321, 5},
         CropField::Width,
         CropAspect::Wide16x9,
         {0, 0, 321, 181}},
        {"a height in 1:1 sets the width",
         {0, 0, 5, 99},
         CropField::Height,
         CropAspect::Square,
         {0, 0, 99, 99}},
        {"an aspect held where the frame ends",
         {0, 200, 640, 1},
         CropField::Width,
         CropAspect::Wide16x9,
         {0, 200, 286, 161}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim::typedCrop(c.typed, c.changed, c.aspect, frame), c.made);
    }
}

}  // namespace
