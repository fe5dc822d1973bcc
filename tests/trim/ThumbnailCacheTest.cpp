#include "trim/ThumbnailCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "support/Wait.h"
#include "trim/ThumbnailLoader.h"
#include "trim/ThumbnailScaling.h"

namespace {

using trim::ThumbnailKey;

platform::Image solid(int width, int height, std::uint8_t value) {
    return platform::Image::fromBgra(
        width, height, width * 4,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, value));
}

TEST(ThumbnailCache, DropsTheLeastRecentlyUsedBeyondItsBudget) {
    trim::ThumbnailCache cache(3 * 400);  // three 10 × 10 thumbnails
    for (std::uint64_t frame = 0; frame < 3; ++frame) {
        cache.insert({frame, 10}, solid(10, 10, 1));
    }
    ASSERT_NE(cache.find({0, 10}), nullptr);  // frame 0 is now the most recent
    cache.insert({3, 10}, solid(10, 10, 1));
    EXPECT_EQ(cache.bytes(), 1200u);
    EXPECT_TRUE(cache.contains({0, 10}));
    EXPECT_FALSE(cache.contains({1, 10}));  // the oldest went
    EXPECT_TRUE(cache.contains({3, 10}));
    EXPECT_FALSE(cache.contains({3, 20}));  // another size is another thumbnail

    cache.insert({3, 10}, solid(5, 10, 1));  // replaced, not counted twice
    EXPECT_EQ(cache.bytes(), 1000u);
    cache.insert({9, 10}, solid(40, 10, 1));  // larger than the budget: not kept
    EXPECT_FALSE(cache.contains({9, 10}));
    EXPECT_EQ(cache.size(), 3u);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.find({0, 10}), nullptr);
}

TEST(ThumbnailScaling, FitsTheFrameKeepingItsAspectAndAveragesItsPixels) {
    struct Case {
        int width, height, boxWidth, boxHeight, expectedWidth, expectedHeight;
    } cases[] = {
        {1920, 1080, 128, 72, 128, 72},
        {1080, 1920, 128, 72, 41, 72},
        {1000, 100, 128, 72, 128, 13},
        {64, 36, 128, 72, 64, 36},  // fits: not enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const platform::Image thumbnail =
            trim::fitThumbnail(solid(c.width, c.height, 200), c.boxWidth, c.boxHeight);
        EXPECT_EQ(thumbnail.pixelWidth(), c.expectedWidth);
        EXPECT_EQ(thumbnail.pixelHeight(), c.expectedHeight);
        EXPECT_EQ(thumbnail.bits()[0], 200);
    }
    // Stripes of 0 and 255, 1 pixel each, become mid grey.
    std::vector<std::uint8_t> stripes(400 * 100 * 4);
    for (std::size_t i = 0; i < stripes.size(); i += 8) {
        std::fill_n(stripes.begin() + static_cast<std::ptrdiff_t>(i), 4, 255);
    }
    const platform::Image striped =
        trim::fitThumbnail(platform::Image::fromBgra(400, 100, 1600, std::move(stripes)), 40, 10);
    EXPECT_NEAR(striped.row(5)[20 * 4], 128, 1);
    EXPECT_TRUE(trim::fitThumbnail({}, 10, 10).isEmpty());
    EXPECT_TRUE(trim::fitThumbnail(solid(4, 4, 1), 0, 10).isEmpty());
}

TEST(ThumbnailLoader, MakesTheWantedThumbnailsOnItsWorkersAndTellsOnce) {
    std::atomic<int> readyCalls{0};
    trim::ThumbnailLoader loader(
        [](std::uint64_t recorded) { return solid(160, 90, static_cast<std::uint8_t>(recorded)); },
        [](int height) { return height * 16 / 9; }, [&] { ++readyCalls; }, 2);
    loader.request({{1, 18}, {2, 18}, {3, 36}});
    std::set<std::uint64_t> made;
    std::vector<std::pair<ThumbnailKey, platform::Image>> results;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto& result : loader.takeReady()) {
            results.push_back(std::move(result));
        }
        return results.size() == 3;
    }));
    for (const auto& [key, image] : results) {
        made.insert(key.recorded);
        EXPECT_EQ(image.pixelHeight(), key.height);
        EXPECT_EQ(image.bits()[0], key.recorded);
    }
    EXPECT_EQ(made, (std::set<std::uint64_t>{1, 2, 3}));
    EXPECT_GE(readyCalls.load(), 1);
    EXPECT_LE(readyCalls.load(), 3);

    // A new request replaces the old; cancel drops what was not taken.
    loader.request({{7, 18}});
    loader.cancel();
    EXPECT_TRUE(loader.takeReady().empty());
}

}  // namespace
