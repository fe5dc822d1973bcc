#include "journal/JournalEditAppender.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "JournalFixtures.h"
#include "journal/JournalReader.h"
#include "support/TempDir.h"

namespace {

using namespace journal;
using namespace journaltest;
using Edits = std::vector<EditedFrame>;

std::filesystem::path writeJournal(const std::filesystem::path& folder, const Edits& edits) {
    auto writer = JournalWriter::create(folder, sampleHeader(), nullptr);
    for (const SampleFrame& frame : sampleFrames()) {
        writer->append(frame.record, frame.payload);
    }
    writer->appendEdits({edits});
    writer->waitUntilWritten();
    std::filesystem::path path = writer->path();
    writer->finish(JournalWriter::Ending::Keep);
    return path;
}

// A recovered journal takes the edits made after the recovery; the last one is read back, with
// every frame it had and its crop.
TEST(JournalEditAppender, EditsAfterARecoveryAreReadBackAfterTheFrames) {
    testsupport::TempDir dir;
    const std::filesystem::path path = writeJournal(dir.path(), {{0, 100'000}});
    const JournalScan before = scanJournalFile(path);
    // A torn record at the end, as a crash leaves one: cut off first.
    { std::ofstream(path, std::ios::app | std::ios::binary) << "EDLS\x02torn"; }
    ASSERT_EQ(scanJournalFile(path).status, ScanStatus::TornTail);

    const Edits later = {{3, 40'000}, {1, 60'000}};
    const FrameArea crop{1, 1, 2, 1};
    {
        auto appender = JournalEditAppender::open(path, before.validBytes, before.header.version);
        ASSERT_NE(appender, nullptr);
        EXPECT_TRUE(appender->append({Edits{{2, 10}}}));
        appender->waitUntilWritten();
        EXPECT_EQ(scanJournalFile(path).edits, (Edits{{2, 10}}));
        EXPECT_TRUE(appender->append({later, crop}));
    }  // written before it closes
    const JournalScan after = scanJournalFile(path);
    EXPECT_EQ(after.status, ScanStatus::Intact);
    EXPECT_EQ(after.frames, before.frames);
    EXPECT_EQ(after.edits, later);
    EXPECT_EQ(after.crop, crop);
}

TEST(JournalEditAppender, AJournalWithoutEditRecordsTakesNone) {
    testsupport::TempDir dir;
    const std::filesystem::path path = writeJournal(dir.path(), {});
    std::string error;
    EXPECT_EQ(JournalEditAppender::open(path, 64, 1, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(JournalEditAppender::open(dir.path() / "missing", 64, kVersion, &error), nullptr);
}

}  // namespace
