#include "trim/FramePrefetcher.h"

#include <gtest/gtest.h>

#include "recording/CompressedFrameList.h"
#include "trim/PlayStateMachine.h"

namespace {

platform::Image numbered(std::uint8_t value) {
    return platform::Image::fromBgra(4, 2, 16, std::vector<std::uint8_t>(32, value));
}

class FramePrefetcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 20; ++i) {
            list.append(numbered(static_cast<std::uint8_t>(i * 10)));
        }
    }
    recording::CompressedFrameList list;
    trim::FramePrefetcher prefetcher;
};

TEST_F(FramePrefetcherTest, PlaybackTakesEveryFrameDecodedAhead) {
    for (std::size_t i = 0; i < 20; ++i) {
        const platform::Image frame = prefetcher.take(list, i);
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_EQ(frame.bits()[0], i * 10);
        prefetcher.prefetch(list, i + 1 < 20 ? i + 1 : 0);
    }
    EXPECT_EQ(prefetcher.framesTakenAhead(), 19u);
}

TEST_F(FramePrefetcherTest, AnotherFrameOrAChangedListIsDecodedOnTheSpot) {
    prefetcher.prefetch(list, 5);
    EXPECT_EQ(prefetcher.take(list, 7).bits()[0], 70);
    prefetcher.prefetch(list, 3);
    list.append(numbered(200));  // a list that grew is not the one the frame came from
    EXPECT_EQ(prefetcher.take(list, 3).bits()[0], 30);
    EXPECT_EQ(prefetcher.take(list, 20).bits()[0], 200);
    EXPECT_TRUE(prefetcher.take(list, 21).isEmpty());
    EXPECT_EQ(prefetcher.framesTakenAhead(), 0u);
}

TEST_F(FramePrefetcherTest, CancelLeavesTheWorkerIdleBeforeTheListGoes) {
    auto own = std::make_unique<recording::CompressedFrameList>();
    own->append(numbered(1));
    prefetcher.prefetch(*own, 0);
    prefetcher.cancel();
    own.reset();
    EXPECT_EQ(prefetcher.take(list, 2).bits()[0], 20);
}

TEST(FrameAfter, LoopsInsideThePlayableSelection) {
    struct Case {
        std::uint64_t current;
        trim::SelectionFrames playable;
        std::uint64_t next;
    } cases[] = {
        {3, {3, 8}, 4}, {7, {3, 8}, 3}, {4, {4, 5}, 4}, {1, {3, 8}, 3}, {UINT64_MAX, {0, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(trim::frameAfter(c.current, c.playable), c.next);
    }
}

TEST(PlayStateMachineFromFields, ResumesWhereTheControllerLeftIt) {
    trim::PlayStateMachine paused(trim::PlayStatus::Paused, 6);
    paused.OnCutPlay({3, 8}, 10);
    EXPECT_EQ(paused.uCurrentFrame(), 6u);
    trim::PlayStateMachine stopped(trim::playStatusFrom(7), 6);
    EXPECT_EQ(stopped.status(), trim::PlayStatus::Stopped);
    stopped.OnCutPlay({3, 8}, 10);
    EXPECT_EQ(stopped.uCurrentFrame(), 3u);
}

}  // namespace
