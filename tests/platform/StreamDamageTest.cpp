#include "platform/wayland/StreamDamage.h"

#include <gtest/gtest.h>

namespace {

using platform::PixelRect;
using platform::RectF;
using platform::StreamDamage;

struct Frame {
    int width;
    int height;
    std::vector<PixelRect> damage;
};

// What take() answers after the frames of each case arrived, all after a 100x50 frame that was
// already taken.
TEST(StreamDamage, ChangeSinceTheLastTake) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        RectF expected;
    };
    const Case cases[] = {
        {"no frame: the same picture", {}, {}},
        {"one rectangle", {{100, 50, {{10, 20, 5, 4}}}}, {10, 20, 5, 4}},
        {"the bounding box of one frame's rectangles",
         {{100, 50, {{10, 20, 5, 4}, {60, 2, 10, 3}}}},
         {10, 2, 60, 22}},
        {"frames not taken add up",
         {{100, 50, {{0, 0, 2, 2}}}, {100, 50, {{90, 40, 10, 10}}}},
         {0, 0, 100, 50}},
        {"clipped to the frame", {{100, 50, {{-5, 45, 20, 20}}}}, {0, 45, 15, 5}},
        {"without rectangles: all of it", {{100, 50, {}}}, {0, 0, 100, 50}},
        {"only empty rectangles: all of it", {{100, 50, {{3, 3, 0, 7}}}}, {0, 0, 100, 50}},
        {"a new size: all of it", {{80, 40, {{1, 1, 1, 1}}}}, {0, 0, 80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamDamage damage;
        damage.addFrame(100, 50, {{1, 1, 1, 1}});
        damage.take();
        for (const Frame& frame : c.frames) {
            damage.addFrame(frame.width, frame.height, frame.damage);
        }
        EXPECT_EQ(damage.take(), c.expected);
        EXPECT_EQ(damage.take(), RectF{}) << "a second take sees nothing new";
    }
}

// The stream's first frame may carry a small damage rectangle; it still is all new.
TEST(StreamDamage, TheFirstFrameIsWhollyChanged) {
    StreamDamage damage;
    damage.addFrame(1920, 1080, {{100, 100, 10, 10}});
    EXPECT_EQ(damage.take(), (RectF{0, 0, 1920, 1080}));
}

}  // namespace
