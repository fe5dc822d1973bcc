#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JournalFixtures.h"
#include "journal/JournalFolder.h"
#include "support/TempDir.h"

namespace {

using namespace journal;
using namespace journaltest;

TEST(JournalFolder, FollowsTheStateHomeOfTheEnvironment) {
    struct Case {
        const char* name;
        const char* xdgStateHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"state home set", "/x/state", "/home/a", "/x/state/vantelo"},
        {"state home unset", nullptr, "/home/a", "/home/a/.local/state/vantelo"},
        {"state home empty", "", "/home/a", "/home/a/.local/state/vantelo"},
        {"state home relative: ignored", "state", "/home/a", "/home/a/.local/state/vantelo"},
        {"nothing known", nullptr, nullptr, ""},
        {"home relative", nullptr, "home", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(journalFolder(c.xdgStateHome, c.home), std::filesystem::path(c.folder)) << c.name;
    }
}

TEST(JournalFolder, NamesJournalsByStartTimeAndOwner) {
    EXPECT_EQ(journalFileName(1'766'000'000'123'456, 4242, 0),
              "recording-20251217-193320-4242.vjournal");
    EXPECT_EQ(journalFileName(1'766'000'000'123'456, 4242, 2),
              "recording-20251217-193320-4242-2.vjournal");
}

// A child process that starts a journal, writes `frames` frames, tells the parent, and waits to
// be killed: the owner of a journal, alive until the parent says otherwise.
pid_t startOwner(const std::filesystem::path& folder, std::uint32_t frames) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        auto writer = JournalWriter::create(folder, sampleHeader(), nullptr);
        for (std::uint32_t i = 0; i < frames; ++i) {
            writer->append(frameRecord(i, i == 0 ? FrameKind::Key : FrameKind::Delta),
                           bytes(400, i));
        }
        writer->waitUntilWritten();
        const char ok = writer->writtenFrameCount() == frames ? 'y' : 'n';
        [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char ok = 0;
    const bool told = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
    ::close(ready[0]);
    if (!told) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

TEST(JournalFolder, OffersTheJournalOfADeadOwnerOnlyAfterItDies) {
    testsupport::TempDir dir;
    const pid_t owner = startOwner(dir.path(), 45);
    ASSERT_GT(owner, 0);
    // Alive: not offered, and neither discarded nor set aside.
    EXPECT_TRUE(findUnfinishedJournals(dir.path()).empty());
    std::filesystem::path path;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        path = entry.path();
    }
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(journalInUse(path));
    std::string error;
    EXPECT_FALSE(discardJournal(path, &error));
    EXPECT_FALSE(setAsideJournal(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    JournalReader reader;
    EXPECT_EQ(reader.open(path), JournalReader::OpenResult::InUse);

    // kill -9: the kernel drops the lock with the process.
    ASSERT_EQ(::kill(owner, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(owner, &status, 0), owner);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_FALSE(journalInUse(path));
    const auto found = findUnfinishedJournals(dir.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, path);
    EXPECT_EQ(found[0].frameCount(), 45u);
    EXPECT_EQ(found[0].scan.status, ScanStatus::Intact);
    EXPECT_EQ(found[0].scan.header.startTimeUs, sampleHeader().startTimeUs);
    EXPECT_DOUBLE_EQ(found[0].scan.lengthSeconds(), 1.5);

    // Recovery holds the lock while reading, so a second instance is kept out.
    ASSERT_EQ(reader.open(path), JournalReader::OpenResult::Opened);
    EXPECT_TRUE(journalInUse(path));
    EXPECT_TRUE(findUnfinishedJournals(dir.path()).empty());
    EXPECT_EQ(reader.payload(44), *bytes(400, 44));
    EXPECT_EQ(reader.payload(0), *bytes(400, 0));
    EXPECT_FALSE(reader.payload(45));
}

TEST(JournalFolder, ListsOldestFirstAndLeavesOutWhatIsNotForThisVersion) {
    testsupport::TempDir dir;
    JournalHeader later = sampleHeader();
    later.startTimeUs += 60'000'000;
    {
        auto second = JournalWriter::create(dir.path(), later, nullptr);
        auto first = JournalWriter::create(dir.path(), sampleHeader(), nullptr);
        first->append(frameRecord(0, FrameKind::Key), bytes(10, 0));
    }
    std::string newer = testsupport::readFile(writeSampleJournal(dir.path() / "tmp"));
    newer[8] = static_cast<char>(kVersion + 1);
    testsupport::writeFile(dir.path() / "recording-newer.vjournal", newer);
    testsupport::writeFile(dir.path() / "recording-garbage.vjournal", "not a journal at all");
    testsupport::writeFile(dir.path() / "recording-old.vjournal.unreadable", "set aside before");
    testsupport::writeFile(dir.path() / "notes.txt", "someone else's");

    const auto found = findUnfinishedJournals(dir.path());
    ASSERT_EQ(found.size(), 3u);
    // The garbage file has no start time: first.
    EXPECT_EQ(found[0].path.filename(), "recording-garbage.vjournal");
    EXPECT_EQ(found[0].scan.status, ScanStatus::NotAJournal);
    EXPECT_FALSE(found[0].scan.readable());
    EXPECT_EQ(found[1].scan.header.startTimeUs, sampleHeader().startTimeUs);
    EXPECT_EQ(found[1].frameCount(), 1u);
    EXPECT_EQ(found[2].scan.header.startTimeUs, later.startTimeUs);
    EXPECT_EQ(found[2].frameCount(), 0u);
    EXPECT_TRUE(findUnfinishedJournals(dir.path() / "missing").empty());
}

TEST(JournalFolder, DiscardDeletesAndSetAsideRenamesWithoutReplacing) {
    testsupport::TempDir dir;
    const auto first = dir.path() / "recording-a.vjournal";
    testsupport::writeFile(first, "unreadable one");
    const auto setAside = setAsideJournal(first);
    ASSERT_TRUE(setAside);
    EXPECT_EQ(setAside->filename(), "recording-a.vjournal.unreadable");
    EXPECT_FALSE(std::filesystem::exists(first));

    // A second unreadable journal of the same name keeps the first one set aside.
    testsupport::writeFile(first, "unreadable two");
    const auto again = setAsideJournal(first);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->filename(), "recording-a.vjournal.unreadable.1");
    EXPECT_EQ(testsupport::readFile(*setAside), "unreadable one");
    EXPECT_EQ(testsupport::readFile(*again), "unreadable two");
    EXPECT_TRUE(findUnfinishedJournals(dir.path()).empty());

    const auto path = writeSampleJournal(dir.path());
    ASSERT_EQ(findUnfinishedJournals(dir.path()).size(), 1u);
    EXPECT_TRUE(discardJournal(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(findUnfinishedJournals(dir.path()).empty());
    std::string error;
    EXPECT_FALSE(discardJournal(path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(journalInUse(path));
}

TEST(JournalFolder, TellsTheFreeSpaceWhereTheJournalLives) {
    testsupport::TempDir dir;
    const auto free = availableDiskBytes(dir.path());
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(availableDiskBytes(dir.path() / "missing"));
}

}  // namespace
