#include "trim/EditCommands.h"

#include <gtest/gtest.h>

namespace {

// The commands on a timeline of their own, with no app around them: the selection they act on
// is the handles' as set, whether or not anything has drawn it yet.
TEST(EditCommands, ActOnTheHandlesAsSet) {
    trim::Timeline timeline({.frameCount = [] { return std::uint64_t{10'000}; },
                             .fps = [] { return std::uint64_t{30}; }});
    int stops = 0;
    trim::EditCommands commands(timeline, {.image = [](std::uint64_t) { return platform::Image{}; },
                                           .recordingStored = [] { return true; },
                                           .exportRunning = [] { return false; },
                                           .stopPlayback = [&] { ++stops; },
                                           .progress = nullptr,
                                           .quit = [] {}});
    timeline.setPercents({25.0f, 75.0f});
    ASSERT_TRUE(commands.enabled(trim::EditCommand::DeleteFrames));
    commands.deleteFrames();
    EXPECT_EQ(timeline.frameCount(), 5'000u);
    EXPECT_EQ(stops, 1);
    commands.undo();
    EXPECT_EQ(timeline.frameCount(), 10'000u);
}

}  // namespace
