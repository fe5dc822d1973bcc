#include "recording/ExitRescue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// exit() is how Qt ends the process when the X server's connection breaks: an armed rescue runs
// then, a disarmed one does not.
TEST(ExitRescue, RunsOnExitOnlyWhileArmed) {
    // Forked, so the child writes where this process looks.
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* name;
        bool disarm;
        bool kept;
    } cases[] = {{"armed", false, true}, {"disarmed", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string output = (dir.path() / "Kestrin").string();
        const std::string kept = recording::keptRecordingFolder(output, "20261219-003000");
        EXPECT_EXIT(
            {
                recording::armExitRescue([&] {
                    fs::create_directories(kept);
                    recording::markKeptRecording(kept, 7);
                });
                if (c.disarm) {
                    recording::disarmExitRescue();
                }
                std::exit(1);
            },
            testing::ExitedWithCode(1), "");
        const auto toTell = recording::keptRecordingsToTell(output);
        ASSERT_EQ(toTell.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(toTell[0].folder, kept);
            EXPECT_EQ(toTell[0].frames, 7u);
        }
    }
}

// Only marked folders named after the output folder are told, each once; the frames stay.
TEST(ExitRescue, KeptRecordingsAreToldOnceAndKept) {
    testsupport::TempDir dir;
    const std::string output = (dir.path() / "Kestrin").string();
    const std::string older = recording::keptRecordingFolder(output, "20261218-100000");
    const std::string newer = recording::keptRecordingFolder(output, "20261219-090000");
    for (const std::string& folder : {newer, older}) {
        fs::create_directories(folder);
        std::ofstream(fs::path(folder) / "frame00000000.png") << "png";
        ASSERT_TRUE(recording::markKeptRecording(folder, 1));
    }
    fs::create_directories(dir.path() / "Kestrin-kept-unmarked");
    fs::create_directories(dir.path() / "Other-kept-20261219-090000");
    recording::markKeptRecording((dir.path() / "Other-kept-20261219-090000").string(), 3);
    fs::create_directory_symlink(older, dir.path() / "Kestrin-kept-link");

    auto toTell = recording::keptRecordingsToTell(output);
    ASSERT_EQ(toTell.size(), 2u);
    EXPECT_EQ(toTell[0].folder, older);
    EXPECT_EQ(toTell[1].folder, newer);

    recording::forgetKeptRecording(older);
    toTell = recording::keptRecordingsToTell(output);
    ASSERT_EQ(toTell.size(), 1u);
    EXPECT_EQ(toTell[0].folder, newer);
    EXPECT_TRUE(fs::exists(fs::path(older) / "frame00000000.png"));
}

}  // namespace
