#include "trim/StillFrames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

namespace {

using trim::TimelineFrames;

// A frame of `width` × 4 pixels, all grey `level`, with the first `marked` pixels white.
platform::Image frame(int level, int marked = 0, int width = 10) {
    const int height = 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4,
                                     static_cast<std::uint8_t>(level));
    std::fill(pixels.begin(), pixels.begin() + marked * 4, std::uint8_t{255});
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

struct Scene {
    std::vector<platform::Image> images;
    TimelineFrames played;
    trim::RecordedImage image = [this](std::uint64_t recorded) { return images[recorded]; };
    explicit Scene(std::vector<platform::Image> frames) : images(std::move(frames)) {
        played = trim::recordedFrames(images.size(), 10);
    }
};

TEST(StillFrames, TheShareOfChangedPixels) {
    EXPECT_EQ(trim::changedShare(frame(7), frame(7)), 0.0);
    EXPECT_EQ(trim::changedShare(frame(7), frame(7, 4)), 0.1);  // 4 of 40 pixels
    EXPECT_EQ(trim::changedShare(frame(7), frame(8)), 1.0);
    EXPECT_EQ(trim::changedShare(frame(7), frame(7, 0, 12)), 1.0) << "another size";
    EXPECT_EQ(trim::changedShare(frame(7), platform::Image{}), 1.0) << "a frame not read";
}

TEST(StillFrames, RepeatsAreFramesLikeTheLastOneKept) {
    struct Case {
        const char* name;
        std::vector<platform::Image> frames;
        trim::TimelineRange range;
        double maxChanged;
        std::vector<bool> repeated;
    };
    const Case cases[] = {
        {"identical neighbours only, by default",
         {frame(1), frame(1), frame(2), frame(2), frame(2, 1), frame(1)},
         {0, 6},
         0.0,
         {false, true, false, true, false, false}},
        {"within a threshold",
         {frame(1), frame(1, 2), frame(2), frame(2, 3), frame(2, 5)},
         {0, 5},
         0.1,
         {false, true, false, true, false}},
        {"a slow change is compared with the frame kept, not the one before",
         {frame(1), frame(1, 3), frame(1, 6), frame(1, 9), frame(1, 12)},
         {0, 5},
         0.1,
         {false, true, false, true, false}},
        {"a resolution change is never a repeat",
         {frame(1), frame(1, 0, 12), frame(1, 0, 12), frame(1)},
         {0, 4},
         0.0,
         {false, false, true, false}},
        {"only the range, whose first frame stays",
         {frame(1), frame(1), frame(1), frame(1)},
         {1, 3},
         0.0,
         {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene(c.frames);
        EXPECT_EQ(trim::repeatedFrames(scene.played, c.range, c.maxChanged, scene.image, {}),
                  c.repeated);
    }
}

TEST(StillFrames, StillEndsKeepTheFrameNextToTheChange) {
    struct Case {
        const char* name;
        std::vector<platform::Image> frames;
        std::vector<bool> still;
    };
    const Case cases[] = {
        {"still at both ends",
         {frame(1), frame(1), frame(1), frame(2), frame(3), frame(3)},
         {true, true, false, false, false, true}},
        {"moving throughout", {frame(1), frame(2), frame(3)}, {false, false, false}},
        {"never moving keeps one frame", {frame(1), frame(1), frame(1)}, {false, true, true}},
        {"a still middle stays",
         {frame(1), frame(2), frame(2), frame(2), frame(3)},
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene scene(c.frames);
        EXPECT_EQ(trim::stillEnds(scene.played, {0, c.frames.size()}, scene.image, {}), c.still);
    }
}

TEST(StillFrames, AScanReportsProgressAndEndsWhenCancelled) {
    const Scene scene({frame(1), frame(1), frame(2), frame(2)});
    std::atomic<bool> cancel{false};
    std::size_t reports = 0;
    const trim::ScanControl control{.progress =
                                        [&](std::size_t done, std::size_t total) {
                                            EXPECT_EQ(total, 4u);
                                            EXPECT_EQ(done, reports);
                                            if (++reports == 2) {
                                                cancel = true;
                                            }
                                        },
                                    .cancelled = &cancel};
    EXPECT_EQ(trim::repeatedFrames(scene.played, {0, 4}, 0.0, scene.image, control), std::nullopt);
    EXPECT_EQ(reports, 2u);
    cancel = false;
    reports = 0;
    EXPECT_EQ(trim::stillEnds(scene.played, {0, 4}, scene.image, control), std::nullopt);
}

}  // namespace
