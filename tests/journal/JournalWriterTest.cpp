#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "JournalFixtures.h"
#include "journal/JournalReader.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace {

using namespace journal;
using namespace journaltest;
using Ending = JournalWriter::Ending;

// Every reason the journal gave for stopping, from whichever thread.
struct StopLog {
    std::mutex mutex;
    std::vector<std::string> reasons;
    JournalWriter::Stopped callback() {
        return [this](const std::string& reason) {
            std::lock_guard lock(mutex);
            reasons.push_back(reason);
        };
    }
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex);
        return reasons;
    }
};

FrameRecord delta(std::uint32_t n) {
    return frameRecord(n, n % 8 == 0 ? FrameKind::Key : FrameKind::Delta);
}

TEST(JournalWriter, WritesFramesInFrameOrderWhateverOrderTheyCome) {
    testsupport::TempDir dir;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), nullptr);
    ASSERT_TRUE(writer);
    const auto frames = sampleFrames();
    // Packing threads finish out of order: 1 and 2 wait for 0.
    EXPECT_TRUE(writer->append(frames[2].record, frames[2].payload));
    EXPECT_TRUE(writer->append(frames[1].record, frames[1].payload));
    writer->waitUntilWritten();
    EXPECT_EQ(writer->writtenFrameCount(), 0u);
    EXPECT_TRUE(writer->append(frames[0].record, frames[0].payload));
    EXPECT_TRUE(writer->append(frames[4].record, frames[4].payload));
    writer->waitUntilWritten();
    EXPECT_EQ(writer->writtenFrameCount(), 3u);
    EXPECT_TRUE(writer->append(frames[3].record, frames[3].payload));
    EXPECT_TRUE(writer->append(frames[5].record, frames[5].payload));
    // A frame given twice is refused and changes nothing.
    EXPECT_FALSE(writer->append(frames[1].record, frames[1].payload));
    writer->waitUntilWritten();
    ASSERT_EQ(writer->writtenFrameCount(), 6u);

    // Read back from the live journal; a repeat reads its source's payload.
    EXPECT_EQ(writer->payload(0), *frames[0].payload);
    EXPECT_EQ(writer->payload(2), *frames[1].payload);
    EXPECT_EQ(writer->payload(5), *frames[5].payload);
    EXPECT_FALSE(writer->payload(4));  // empty
    EXPECT_FALSE(writer->payload(6));  // not written
    EXPECT_FALSE(writer->stopped());

    const JournalScan scan = scanJournalFile(writer->path());
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    ASSERT_EQ(scan.frames.size(), 6u);
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(scan.frames[i].frameNumber, i);
    }
    EXPECT_EQ(writer->bytesWritten(), std::filesystem::file_size(writer->path()));
}

TEST(JournalWriter, AbandonedForAFrameThatNeverComesKeepsTheFramesBefore) {
    testsupport::TempDir dir;
    StopLog log;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback());
    writer->append(frameRecord(0, FrameKind::Key), bytes(10, 0));
    writer->append(frameRecord(2, FrameKind::Delta), bytes(10, 2));  // 1 failed to pack
    writer->waitUntilWritten();
    writer->abandon("frame 1 could not be packed");
    writer->abandon("said twice");
    EXPECT_EQ(log.seen(), std::vector<std::string>{"frame 1 could not be packed"});
    EXPECT_FALSE(writer->append(frameRecord(1, FrameKind::Delta), bytes(10, 1)));
    EXPECT_EQ(writer->payload(0), *bytes(10, 0));
    writer->finish(Ending::Keep);
    EXPECT_EQ(scanJournalFile(writer->path()).frames.size(), 1u);
}

TEST(JournalWriter, RefusesRecordsTheReaderWouldRejectAndStops) {
    struct Case {
        const char* name;
        FrameRecord record;
        bool withPayload;
    };
    FrameRecord outside = frameRecord(1, FrameKind::Delta);
    outside.area = {60, 0, 10, 10};  // past the right edge
    FrameRecord forward = frameRecord(1, FrameKind::Repeat, 1);
    const Case cases[] = {
        {"delta area outside the frame", outside, true},
        {"repeat of itself", forward, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        StopLog log;
        auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback());
        ASSERT_TRUE(writer->append(frameRecord(0, FrameKind::Key), bytes(10, 1)));
        EXPECT_FALSE(writer->append(c.record, c.withPayload ? bytes(10, 2) : nullptr));
        EXPECT_TRUE(writer->stopped());
        EXPECT_EQ(log.seen().size(), 1u);
        writer->finish(Ending::Keep);
        EXPECT_LE(scanJournalFile(writer->path()).frames.size(), 1u);
    }
    // A repeat of a frame without pixels is found when it is written.
    testsupport::TempDir dir;
    StopLog log;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback());
    writer->append(frameRecord(0, FrameKind::Key), bytes(10, 1));
    writer->append(frameRecord(1, FrameKind::Empty));
    writer->append(frameRecord(2, FrameKind::Repeat, 1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !log.seen().empty(); }));
    writer->finish(Ending::Keep);
    EXPECT_EQ(scanJournalFile(writer->path()).status, ScanStatus::Intact);
    EXPECT_EQ(log.seen().size(), 1u);
}

// A disk that takes `capacity` bytes and then fails with ENOSPC, the last write cut short.
struct FullDisk {
    std::atomic<std::size_t> capacity;
    explicit FullDisk(std::size_t bytes) : capacity(bytes) {}
    JournalWriterOptions options() {
        JournalWriterOptions o;
        o.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
            const std::size_t room = capacity.load();
            if (room == 0) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t n = ::write(fd, data, std::min(size, room));
            if (n > 0) {
                capacity -= static_cast<std::size_t>(n);
            }
            return n;
        };
        return o;
    }
};

TEST(JournalWriter, AFullDiskStopsTheJournalOnceAndKeepsWhatWasWritten) {
    testsupport::TempDir dir;
    FullDisk disk(kHeaderSize + 20 * (8 + 2000 + kIndexRecordSize) + 700);
    StopLog log;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback(), disk.options());
    ASSERT_TRUE(writer);
    // The recording goes on: every append returns, written or not.
    std::uint32_t accepted = 0;
    for (std::uint32_t i = 0; i < 200; ++i) {
        accepted += writer->append(delta(i), bytes(2000, i)) ? 1 : 0;
        if (i % 10 == 0) {
            writer->waitUntilWritten();
        }
    }
    // The reason comes just after the stop, from the writer's thread.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !log.seen().empty(); }));
    EXPECT_TRUE(writer->stopped());
    EXPECT_LT(accepted, 200u);
    const auto reasons = log.seen();
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find(std::strerror(ENOSPC)), std::string::npos) << reasons[0];
    EXPECT_EQ(writer->stopReason(), reasons[0]);
    EXPECT_FALSE(writer->append(delta(500), bytes(10, 1)));

    // Every frame the writer counted is in the file, whole; the torn one was cut off.
    const std::uint32_t written = writer->writtenFrameCount();
    EXPECT_GE(written, 20u);
    EXPECT_EQ(writer->payload(written - 1), *bytes(2000, written - 1));
    writer->finish(Ending::Keep);
    const JournalScan scan = scanJournalFile(writer->path());
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.frames.size(), written);
    EXPECT_EQ(log.seen().size(), 1u);
}

TEST(JournalWriter, AFailingSyncStopsTheJournal) {
    testsupport::TempDir dir;
    StopLog log;
    JournalWriterOptions options;
    options.syncInterval = std::chrono::milliseconds(0);
    options.sync = [](int) {
        errno = EIO;
        return -1;
    };
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback(), options);
    writer->append(delta(0), bytes(100, 0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !log.seen().empty(); }));
    EXPECT_TRUE(writer->stopped());
    EXPECT_EQ(writer->durableFrameCount(), 0u);
    ASSERT_EQ(log.seen().size(), 1u);
    EXPECT_NE(log.seen()[0].find(std::strerror(EIO)), std::string::npos);
}

// A disk that takes the header, then holds every write until released.
struct StuckDisk {
    std::mutex mutex;
    std::condition_variable released;
    bool stuck = true;
    int writes = 0;
    std::atomic<bool> holding{false};
    JournalWriterOptions options() {
        JournalWriterOptions o;
        o.maxQueuedFrames = 16;
        o.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
            std::unique_lock lock(mutex);
            holding = writes > 0 && stuck;
            released.wait(lock, [this] { return !stuck || writes == 0; });
            ++writes;
            return ::write(fd, data, size);
        };
        return o;
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            stuck = false;
        }
        released.notify_all();
    }
};

TEST(JournalWriter, ADiskThatCannotKeepUpStopsTheJournalNotTheCaller) {
    testsupport::TempDir dir;
    StuckDisk disk;
    StopLog log;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), log.callback(), disk.options());
    // Frame 0 is taken by the writer and stuck in write; 16 more fill the queue.
    ASSERT_TRUE(writer->append(delta(0), bytes(100, 0)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return disk.holding.load(); }));
    for (std::uint32_t i = 1; i <= 16; ++i) {
        ASSERT_TRUE(writer->append(delta(i), bytes(100, i))) << i;
    }
    EXPECT_FALSE(writer->stopped());
    EXPECT_FALSE(writer->append(delta(17), bytes(100, 17)));
    EXPECT_TRUE(writer->stopped());
    ASSERT_EQ(log.seen().size(), 1u);
    EXPECT_NE(log.seen()[0].find("keep up"), std::string::npos);
    disk.release();
    writer->finish(Ending::Keep);
    // What reached the disk before the stop is whole.
    const JournalScan scan = scanJournalFile(writer->path());
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.frames.size(), 1u);
    EXPECT_EQ(writer->writtenFrameCount(), 1u);
}

TEST(JournalWriter, SyncsAtMostOncePerInterval) {
    testsupport::TempDir dir;
    std::mutex clockMutex;
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    std::atomic<int> syncs{0};
    JournalWriterOptions options;
    options.clock = [&] {
        std::lock_guard lock(clockMutex);
        return now;
    };
    options.sync = [&](int fd) {
        ++syncs;
        return ::fdatasync(fd);
    };
    auto advance = [&](std::chrono::milliseconds by) {
        std::lock_guard lock(clockMutex);
        now += by;
    };
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), nullptr, options);
    for (std::uint32_t i = 0; i < 50; ++i) {
        writer->append(delta(i), bytes(100, i));
    }
    writer->waitUntilWritten();
    EXPECT_EQ(writer->writtenFrameCount(), 50u);
    EXPECT_EQ(syncs.load(), 0);
    EXPECT_EQ(writer->durableFrameCount(), 0u);

    advance(std::chrono::milliseconds(999));
    writer->append(delta(50), bytes(100, 50));
    writer->waitUntilWritten();
    EXPECT_EQ(syncs.load(), 0);

    advance(std::chrono::milliseconds(1));
    writer->append(delta(51), bytes(100, 51));
    ASSERT_TRUE(testsupport::waitUntil([&] { return writer->durableFrameCount() == 52; }));
    EXPECT_EQ(syncs.load(), 1);
    for (std::uint32_t i = 52; i < 100; ++i) {
        writer->append(delta(i), bytes(100, i));
    }
    writer->waitUntilWritten();
    EXPECT_EQ(syncs.load(), 1);
    EXPECT_EQ(writer->durableFrameCount(), 52u);
    // Closing syncs what is left.
    writer->finish(Ending::Keep);
    EXPECT_EQ(syncs.load(), 2);
}

TEST(JournalWriter, RemoveDeletesTheFileAndKeepWritesWhatIsQueued) {
    testsupport::TempDir dir;
    std::filesystem::path removed;
    {
        auto writer = JournalWriter::create(dir.path(), sampleHeader(), nullptr);
        writer->append(delta(0), bytes(100, 0));
        removed = writer->path();
        writer->finish(Ending::Remove);
        EXPECT_FALSE(std::filesystem::exists(removed));
        EXPECT_FALSE(writer->append(delta(1), bytes(100, 1)));
    }
    std::filesystem::path kept;
    {
        auto writer = JournalWriter::create(dir.path(), sampleHeader(), nullptr);
        for (std::uint32_t i = 0; i < 300; ++i) {
            writer->append(delta(i), bytes(5000, i));
        }
        kept = writer->path();
    }  // destroyed at once: keeps everything queued
    const JournalScan scan = scanJournalFile(kept);
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.frames.size(), 300u);
}

TEST(JournalWriter, MakesItsFolderPrivate) {
    testsupport::TempDir dir;
    const auto folder = dir.path() / "state" / "vantelo";
    auto writer = JournalWriter::create(folder, sampleHeader(), nullptr);
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->path().parent_path(), folder);
    const auto perms = std::filesystem::status(folder).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    const auto filePerms = std::filesystem::status(writer->path()).permissions();
    EXPECT_EQ(filePerms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string error;
    EXPECT_FALSE(JournalWriter::create({}, sampleHeader(), nullptr, {}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

// On a real small file system (a 1 MiB tmpfs, say): VANTELO_TEST_SMALL_FS=/mnt/small.
TEST(JournalWriter, OnARealFullFileSystemStopsAndKeepsWholeFrames) {
    const char* small = std::getenv("VANTELO_TEST_SMALL_FS");
    if (!small || !*small) {
        GTEST_SKIP() << "set VANTELO_TEST_SMALL_FS to a folder on a small file system";
    }
    const auto folder = std::filesystem::path(small) / "vantelo";
    StopLog log;
    auto writer = JournalWriter::create(folder, sampleHeader(), log.callback());
    ASSERT_TRUE(writer);
    std::uint32_t i = 0;
    while (writer->append(delta(i), bytes(20'000, i)) && i < 100'000) {
        ++i;
        writer->waitUntilWritten();
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return !log.seen().empty(); }));
    EXPECT_NE(log.seen()[0].find(std::strerror(ENOSPC)), std::string::npos) << log.seen()[0];
    const std::uint32_t written = writer->writtenFrameCount();
    EXPECT_GT(written, 0u);
    writer->finish(Ending::Keep);
    const JournalScan scan = scanJournalFile(writer->path());
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.frames.size(), written);
    std::printf("%u frames of 20000 bytes kept, file %ju bytes\n", written,
                std::uintmax_t(std::filesystem::file_size(writer->path())));
    std::filesystem::remove(writer->path());
}
