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

TEST(EditCommands, NoneActsWithoutARecordingOrDuringAnExport) {
    struct Case {
        const char* name;
        bool stored, exporting;
    } const cases[] = {{"no recording", false, false}, {"an export runs", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trim::Timeline timeline({.frameCount = [] { return std::uint64_t{10}; },
                                 .fps = [] { return std::uint64_t{10}; }});
        timeline.edit(trim::reverseFrames(timeline.frames(), {0, 10}), QStringLiteral("Reverse"));
        timeline.setPercents({20.0f, 50.0f});
        trim::EditCommands commands(timeline,
                                    {.image = [](std::uint64_t) { return platform::Image{}; },
                                     .recordingStored = [&] { return c.stored; },
                                     .exportRunning = [&] { return c.exporting; },
                                     .stopPlayback = [] {},
                                     .progress = nullptr,
                                     .quit = [] {}});
        for (int command = 0; command <= static_cast<int>(trim::EditCommand::TrimStillEnds);
             ++command) {
            EXPECT_FALSE(commands.enabled(static_cast<trim::EditCommand>(command))) << command;
        }
        commands.deleteFrames();
        commands.undo();
        EXPECT_EQ(timeline.frameCount(), 10u);
        EXPECT_TRUE(timeline.edited()) << "Undo refused too";
    }
}

}  // namespace
