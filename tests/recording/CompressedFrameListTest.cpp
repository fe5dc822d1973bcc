#include "recording/CompressedFrameList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <thread>

namespace {

using recording::CompressedFrameList;

// A frame with a static pattern, a moving box and some noise; `stride` may pad the rows.
platform::Image makeFrame(int width, int height, int seed, int padding = 0) {
    const int stride = width * 4 + padding;
    std::vector<std::uint8_t> pixels(std::size_t(stride) * height, 0xEE);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[std::size_t(y) * stride + x * 4];
            const bool box = x >= seed % width && x < seed % width + 5 && y < 6;
            p[0] = box ? 0x10 : std::uint8_t(x * 3);
            p[1] = box ? 0x20 : std::uint8_t(y * 7);
            p[2] = (x + y) % 13 == 0 ? std::uint8_t(random()) : 0x40;
            p[3] = 0xFF;
        }
    }
    return platform::Image::fromBgra(width, height, stride, std::move(pixels));
}

::testing::AssertionResult samePixels(const platform::Image& a, const platform::Image& b) {
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() == b.isEmpty() ? ::testing::AssertionSuccess()
                                          : ::testing::AssertionFailure() << "one is empty";
    }
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) {
        return ::testing::AssertionFailure() << "dimensions differ";
    }
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << "nominal sizes differ";
    }
    for (int y = 0; y < a.pixelHeight(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), std::size_t(a.pixelWidth()) * 4) != 0) {
            return ::testing::AssertionFailure() << "row " << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// Frames of changing content, a padded stride, a size change, an empty frame and repeats.
std::vector<platform::Image> variedFrames() {
    std::vector<platform::Image> frames;
    for (int i = 0; i < 12; ++i) {
        frames.push_back(makeFrame(64, 48, i, i == 5 ? 12 : 0));
    }
    frames.push_back(frames.back());
    frames.push_back(frames.back().withSize({32, 24}));
    frames.push_back(makeFrame(40, 30, 100));
    frames.push_back(platform::Image{});
    frames.push_back(makeFrame(40, 30, 101));
    for (int i = 0; i < 9; ++i) {
        frames.push_back(makeFrame(40, 30, 102 + i));
    }
    return frames;
}

TEST(CompressedFrameList, RoundTripIsExactBeforeAndAfterPacking) {
    const auto frames = variedFrames();
    for (bool waitForPacking : {false, true}) {
        SCOPED_TRACE(waitForPacking ? "packed" : "as appended");
        CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 2, .maxBacklog = 3});
        for (const auto& frame : frames) {
            list.append(frame);
        }
        if (waitForPacking) {
            list.waitUntilPacked();
        }
        ASSERT_EQ(list.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(samePixels(list.frame(i), frames[i]));
        }
    }
}

TEST(CompressedFrameList, RandomAccessAcrossKeyFrameBoundaries) {
    const auto frames = variedFrames();
    struct Case {
        const char* name;
        int keyFrameInterval;
        std::vector<std::size_t> order;
    };
    std::vector<std::size_t> shuffled(frames.size());
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        shuffled[i] = i;
    }
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::vector<std::size_t> backwards(shuffled.rbegin(), shuffled.rend());
    std::sort(backwards.rbegin(), backwards.rend());
    const Case cases[] = {
        {"boundaries with interval 4", 4, {3, 4, 5, 7, 8, 0, 11, 4, 3}},
        {"shuffled", 4, shuffled},
        {"backwards", 3, backwards},
        {"every frame a key frame", 1, shuffled},
        {"one long chain", 1000, shuffled},
        // As the frame writer's threads read: neighbours out of order, more than the cache holds.
        {"pool threads interleaved", 8, {1, 0, 3, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11, 15, 13, 14, 20}},
        {"six readers a chain apart", 1000, {0, 6, 12, 18, 1, 7, 13, 19, 2, 8, 14, 20, 3, 9, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompressedFrameList list({.keyFrameInterval = c.keyFrameInterval,
                                  .deltaFramesPerKey = c.keyFrameInterval,
                                  .workerThreads = 1});
        for (const auto& frame : frames) {
            list.append(frame);
        }
        list.waitUntilPacked();
        for (std::size_t index : c.order) {
            SCOPED_TRACE(index);
            EXPECT_TRUE(samePixels(list.frame(index), frames[index]));
        }
    }
}

// A screen where only a box moves, each frame appended with the part that changed (the old and
// the new place of the box): every frame decodes exactly, in order and at random, across key
// frames, packed or not, with hints that say nothing changed or reach past the frame.
TEST(CompressedFrameList, DeltasOfOnlyTheChangedPartDecodeExactly) {
    const int width = 96;
    const int height = 64;
    const platform::Image backdrop = makeFrame(width, height, 3);
    const auto withBoxAt = [&](int x, int y) {
        std::vector<std::uint8_t> pixels(backdrop.bits(), backdrop.bits() + width * height * 4);
        for (int row = y; row < std::min(y + 10, height); ++row) {
            for (int column = x; column < std::min(x + 12, width); ++column) {
                std::uint8_t* p = &pixels[(std::size_t(row) * width + column) * 4];
                p[0] = std::uint8_t(0x30 + x);
                p[1] = std::uint8_t(0x90 + y);
            }
        }
        return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
    };
    std::vector<platform::Image> frames;
    std::vector<std::optional<recording::PixelRect>> hints;
    int x = 0;
    int y = 0;
    frames.push_back(withBoxAt(x, y));
    hints.push_back(std::nullopt);
    for (int i = 1; i < 20; ++i) {
        const int nextX = (x + 7) % (width - 4);
        const int nextY = (y + 3) % (height - 4);
        const int left = std::min(x, nextX);
        const int top = std::min(y, nextY);
        recording::PixelRect changed{left, top, std::max(x, nextX) + 12 - left,
                                     std::max(y, nextY) + 10 - top};
        if (i == 9) {
            changed = {left - 500, -5, 4000, top + 300};  // reaches past the frame: clamped
        }
        x = nextX;
        y = nextY;
        frames.push_back(withBoxAt(x, y));
        hints.push_back(changed);
        if (i == 13) {
            // The same picture again in new pixels: nothing changed.
            frames.push_back(withBoxAt(x, y));
            hints.push_back(recording::PixelRect{});
        }
    }
    const auto hintFor = [&](std::size_t i) -> std::optional<CompressedFrameList::Change> {
        if (!hints[i]) {
            return std::nullopt;
        }
        return CompressedFrameList::Change{frames[i - 1], *hints[i]};
    };
    // Deltas unpacked whole, and streamed a slice at a time as the largest frames are.
    for (auto [interval, streamed] :
         {std::pair<int, std::size_t>{4, 32u << 20}, {1000, 32u << 20}, {4, 0}, {1000, 0}}) {
        SCOPED_TRACE(testing::Message() << interval << " " << streamed);
        CompressedFrameList list(
            {.keyFrameInterval = interval, .workerThreads = 1, .streamedDeltaBytes = streamed});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            list.append(frames[i], hintFor(i));
        }
        for (std::size_t i : {std::size_t{5}, std::size_t{0}}) {
            EXPECT_TRUE(samePixels(list.frame(i), frames[i])) << "before packing, " << i;
        }
        list.waitUntilPacked();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_TRUE(samePixels(list.frame(i), frames[i])) << i;
        }
        std::vector<std::size_t> order(frames.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), std::mt19937(interval));
        CompressedFrameList fresh(
            {.keyFrameInterval = interval, .workerThreads = 1, .streamedDeltaBytes = streamed});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            fresh.append(frames[i], hintFor(i));
        }
        fresh.waitUntilPacked();
        for (std::size_t i : order) {
            EXPECT_TRUE(samePixels(fresh.frame(i), frames[i])) << "at random, " << i;
        }
    }
}

// `base` with rows [top, top + rows) replaced by noise of `seed`, and a dot at `dot`.
// Every byte random but alpha: a frame that shares nothing with the one before.
platform::Image noise(int width, int height, unsigned seed) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = i % 4 == 3 ? 0xFF : std::uint8_t(random());
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

platform::Image changedRows(const platform::Image& base, int top, int rows, int seed, int dot) {
    std::vector<std::uint8_t> pixels(base.bits(),
                                     base.bits() + std::size_t(base.stride()) * base.pixelHeight());
    std::mt19937 random(seed);
    for (int y = top; y < std::min(top + rows, base.pixelHeight()); ++y) {
        for (int x = 0; x < base.pixelWidth() * 4; ++x) {
            pixels[std::size_t(y) * base.stride() + x] = std::uint8_t(random());
        }
    }
    const int dotX = dot % base.pixelWidth();
    const int dotY = dot / base.pixelWidth() % base.pixelHeight();
    std::memset(&pixels[std::size_t(dotY) * base.stride() + dotX * 4], 0x7F, 4);
    return platform::Image::fromBgra(base.pixelWidth(), base.pixelHeight(), base.stride(),
                                     std::move(pixels));
}

// Keys land where deltas grow as large as keys, where the deltas since a key add up to the seek
// budget, and at the interval; every frame decodes exactly across them, in order and at random.
TEST(CompressedFrameList, FramesDecodeExactlyAcrossKeysPlacedByNeed) {
    const platform::Image still = makeFrame(80, 60, 5);
    struct Case {
        const char* name;
        int keyFrameInterval;
        std::function<platform::Image(int)> frame;
    };
    const Case cases[] = {
        {"still picture, a dot moves", 300,
         [&](int i) { return changedRows(still, 0, 0, 0, i * 37); }},
        {"still picture, the interval", 7,
         [&](int i) { return changedRows(still, 0, 0, 0, i * 37); }},
        {"bursts of noise between still stretches", 300,
         [&](int i) {
             return i % 20 < 6 ? makeFrame(80, 60, 1000 + i) : changedRows(still, 0, 0, 0, i);
         }},
        {"half the rows change every frame", 300,
         [&](int i) { return changedRows(still, i % 2 * 30, 30, i, i); }},
        {"full motion: every pixel changes every frame, then still", 300,
         [&](int i) { return i < 60 ? noise(80, 60, 2000 + i) : changedRows(still, 0, 0, 0, i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::Image> frames;
        for (int i = 0; i < 90; ++i) {
            frames.push_back(c.frame(i));
        }
        std::vector<std::size_t> order(frames.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), std::mt19937(3));
        for (int workers : {1, 2}) {
            SCOPED_TRACE(workers);
            CompressedFrameList list(
                {.keyFrameInterval = c.keyFrameInterval, .workerThreads = workers});
            for (const auto& frame : frames) {
                list.append(frame);
            }
            list.waitUntilPacked();
            for (std::size_t i : order) {
                EXPECT_TRUE(samePixels(list.frame(i), frames[i])) << "at random, " << i;
            }
            for (std::size_t i = 0; i < frames.size(); ++i) {
                EXPECT_TRUE(samePixels(list.frame(i), frames[i])) << "in order, " << i;
            }
        }
    }
}

// Through a long full-motion stretch deltas are tried ever more rarely, yet once the screen
// calms down they come back within about a second at 60 fps, not after the stretch's length.
TEST(CompressedFrameList, DeltasComeBackSoonAfterALongFullMotionStretch) {
    const platform::Image still = makeFrame(80, 60, 5);
    CompressedFrameList one({.workerThreads = 1});
    one.append(still);
    one.waitUntilPacked();
    const std::size_t stillKey = one.memoryUsed();
    CompressedFrameList list(
        {.keyFrameInterval = 1000, .deltaFramesPerKey = 1000, .workerThreads = 1});
    // Each frame packed before the next: which frames are tried as deltas then does not depend
    // on how fast the packing thread runs.
    for (int i = 0; i < 400; ++i) {
        list.append(noise(80, 60, 5000 + i));
        list.waitUntilPacked();
    }
    const std::size_t afterMotion = list.memoryUsed();
    for (int i = 0; i < 200; ++i) {
        list.append(changedRows(still, 0, 0, 0, i * 37));
        list.waitUntilPacked();
    }
    EXPECT_LT(list.memoryUsed() - afterMotion, 100 * stillKey);
    EXPECT_TRUE(samePixels(list.frame(599), changedRows(still, 0, 0, 0, 199 * 37)));
}

// Decoded frames reuse the buffers of frames dropped before: each decodes exactly over another
// frame's pixels, and a frame still held keeps its pixels while others decode.
TEST(CompressedFrameList, FramesDecodeExactlyIntoReusedBuffers) {
    const platform::Image still = makeFrame(72, 40, 4);
    std::vector<platform::Image> frames;
    for (int i = 0; i < 40; ++i) {
        // Noise frames (keys), frames where a few rows change (deltas) and a hinted stretch.
        frames.push_back(i % 10 < 3 ? makeFrame(72, 40, 300 + i)
                                    : changedRows(still, i % 7 * 5, 3, i, i * 13));
    }
    CompressedFrameList list({.keyFrameInterval = 5, .workerThreads = 1});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::optional<CompressedFrameList::Change> change;
        if (i >= 20 && i % 10 >= 4) {
            change = CompressedFrameList::Change{frames[i - 1], {0, 0, 72, 40}};
        }
        list.append(frames[i], change);
    }
    list.waitUntilPacked();
    std::mt19937 random(11);
    std::vector<std::pair<std::size_t, platform::Image>> held;
    for (int turn = 0; turn < 200; ++turn) {
        const std::size_t index = random() % frames.size();
        platform::Image image = list.frame(index);
        ASSERT_TRUE(samePixels(image, frames[index])) << "turn " << turn << ", frame " << index;
        if (turn % 17 == 0) {
            held.emplace_back(index, std::move(image));
        }
    }
    for (const auto& [index, image] : held) {
        EXPECT_TRUE(samePixels(image, frames[index])) << "held frame " << index;
    }
    // Played in order with long runs of deltas, a dropped frame's buffer is brought forward
    // to a later frame by applying the deltas between them in place.
    CompressedFrameList playback({.keyFrameInterval = 1000, .workerThreads = 1});
    for (int i = 0; i < 40; ++i) {
        playback.append(changedRows(still, i % 7 * 5, 3, i, i * 13));
    }
    playback.waitUntilPacked();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(samePixels(playback.frame(std::size_t(i)),
                                   changedRows(still, i % 7 * 5, 3, i, i * 13)))
                << "pass " << pass << ", frame " << i;
        }
    }
}

// A still screen where a dot moves holds a key frame for many frames, not one every few frames:
// here the seek budget places a second key.
TEST(CompressedFrameList, StillScreenHoldsFewKeys) {
    const platform::Image still = changedRows(makeFrame(256, 192, 9), 0, 192, 9, 0);
    CompressedFrameList one({.workerThreads = 1});
    one.append(still);
    one.waitUntilPacked();
    const std::size_t key = one.memoryUsed();
    // With two workers a frame packed while the one before is still in flight counts that one
    // as large as the last delta, so a slow machine may place one key more.
    for (const int workers : {1, 2}) {
        CompressedFrameList list({.deltaFramesPerKey = 3, .workerThreads = workers});
        for (int i = 0; i < 120; ++i) {
            list.append(changedRows(still, 0, 0, 0, i * 531));
        }
        list.waitUntilPacked();
        EXPECT_LT(list.memoryUsed(), std::size_t(workers + 2) * key) << workers << " workers";
    }
}

TEST(CompressedFrameList, RepeatedFramesAreStoredOnce) {
    const auto frame = makeFrame(320, 200, 3);
    CompressedFrameList list({.keyFrameInterval = 4});
    list.append(frame);
    list.waitUntilPacked();
    const std::size_t one = list.memoryUsed();
    for (int i = 1; i < 100; ++i) {
        list.append(frame);
    }
    list.waitUntilPacked();
    EXPECT_EQ(list.size(), 100u);
    EXPECT_EQ(list.storedFrameCount(), 1u);
    // A repeat costs its bookkeeping only.
    EXPECT_LT(list.memoryUsed() - one, 99u * 64);
    EXPECT_TRUE(samePixels(list.frame(99), frame));
}

TEST(CompressedFrameList, MemoryDropsOnceFramesArePacked) {
    CompressedFrameList list(
        {.keyFrameInterval = 8, .deltaFramesPerKey = 3, .workerThreads = 1, .maxBacklog = 64});
    const std::size_t raw = std::size_t(256) * 256 * 4;
    for (int i = 0; i < 20; ++i) {
        list.append(makeFrame(256, 256, i));
    }
    list.waitUntilPacked();
    EXPECT_LT(list.memoryUsed(), 20 * raw / 4);
}

TEST(CompressedFrameList, ClearDropsEverythingAndTheListStaysUsable) {
    CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 1, .maxBacklog = 4});
    for (int i = 0; i < 10; ++i) {
        list.append(makeFrame(128, 96, i));
    }
    list.clear();  // with packing still under way
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.storedFrameCount(), 0u);
    EXPECT_TRUE(list.frame(0).isEmpty());
    list.waitUntilPacked();
    EXPECT_LT(list.memoryUsed(), 1024u);

    const auto again = makeFrame(128, 96, 42);
    list.append(again);
    list.append(makeFrame(128, 96, 43));
    list.waitUntilPacked();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(samePixels(list.frame(0), again));
}

TEST(CompressedFrameList, OutOfRangeGivesNoImage) {
    CompressedFrameList list;
    EXPECT_TRUE(list.frame(0).isEmpty());
    list.append(makeFrame(8, 8, 1));
    EXPECT_TRUE(list.frame(1).isEmpty());
}

TEST(CompressedFrameList, ReadersOnOtherThreadsSeeExactFrames) {
    const auto frames = variedFrames();
    CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 2, .maxBacklog = 2});
    for (const auto& frame : frames) {
        list.append(frame);
    }
    std::vector<int> failures(3, 0);
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&, r] {
            for (int pass = 0; pass < 3; ++pass) {
                for (std::size_t i = 0; i < frames.size(); ++i) {
                    const std::size_t index = (i * (r + 1) + pass) % frames.size();
                    failures[r] += samePixels(list.frame(index), frames[index]) ? 0 : 1;
                }
            }
        });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(failures, (std::vector<int>{0, 0, 0}));
}

}  // namespace
