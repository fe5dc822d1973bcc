#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <set>

#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "journal/RecoveryPlan.h"
#include "recording/CompressedFrameList.h"
#include "support/TempDir.h"

namespace {

using recording::CompressedFrameList;

platform::Image noiseFrame(int width, int height, unsigned seed) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (i % 4 == 3) ? 0xFF : std::uint8_t(random() % 7 * 30);
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

// `base` with a filled box: it differs from `base` only inside `box`.
platform::Image withBox(const platform::Image& base, recording::PixelRect box, std::uint8_t v) {
    const int w = base.pixelWidth();
    std::vector<std::uint8_t> pixels(std::size_t(w) * base.pixelHeight() * 4);
    for (int y = 0; y < base.pixelHeight(); ++y) {
        std::memcpy(&pixels[std::size_t(y) * w * 4], base.row(y), std::size_t(w) * 4);
    }
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            std::memset(&pixels[(std::size_t(y) * w + x) * 4], v, 3);
        }
    }
    return platform::Image::fromBgra(w, base.pixelHeight(), w * 4, std::move(pixels));
}

bool samePixels(const platform::Image& a, const platform::Image& b) {
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() && b.isEmpty();
    }
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight() ||
        a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.pixelHeight(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), std::size_t(a.pixelWidth()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// What a recording hands the list: key frames and whole deltas, deltas of a changed part,
// repeats, a nominal size, an empty frame (and its repeat), a size change.
struct Appended {
    platform::Image frame;
    std::optional<CompressedFrameList::Change> change;
};

std::vector<Appended> recordingFrames() {
    std::vector<Appended> out;
    platform::Image last = noiseFrame(48, 32, 1);
    out.push_back({last, {}});
    for (int i = 0; i < 10; ++i) {
        const recording::PixelRect box{i * 3, i, 6, 5};
        platform::Image next = withBox(last, box, std::uint8_t(40 + i));
        out.push_back({next, CompressedFrameList::Change{last, box}});
        last = next;
    }
    out.push_back({last, {}});
    out.push_back({last.withSize({24, 16}), {}});
    out.push_back({noiseFrame(48, 32, 2), {}});
    out.push_back({platform::Image{}, {}});
    out.push_back({platform::Image{}, {}});
    for (unsigned i = 0; i < 6; ++i) {
        out.push_back({noiseFrame(40, 30, 10 + i), {}});
    }
    return out;
}

journal::JournalHeader headerFor(std::uint32_t format = CompressedFrameList::kPayloadFormat) {
    return {.startTimeUs = 1'766'000'000'000'000,
            .width = 48,
            .height = 32,
            .framesPerSecond = 10.0,
            .payloadFormat = format};
}

std::shared_ptr<journal::JournalWriter> promptWriter(const std::filesystem::path& folder) {
    journal::JournalWriterOptions options;
    options.syncInterval = std::chrono::milliseconds(0);
    options.writeInterval = std::chrono::milliseconds(1);
    return journal::JournalWriter::create(folder, headerFor(), nullptr, options);
}

// Appends every frame, letting the journal sync each before the next, so that with nothing
// resident every frame but the last few leaves memory.
void appendDurably(CompressedFrameList& list, journal::JournalWriter& writer,
                   const std::vector<Appended>& frames) {
    for (const Appended& a : frames) {
        list.append(a.frame, a.change);
        list.waitUntilPacked();
        writer.waitUntilWritten();
    }
}

TEST(FrameListJournal, EvictedFramesReadBackIdentical) {
    testsupport::TempDir dir;
    const auto frames = recordingFrames();
    auto writer = promptWriter(dir.path());
    ASSERT_TRUE(writer);
    CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 2, .residentPackedBytes = 0});
    list.setJournal(writer);
    appendDurably(list, *writer, frames);

    EXPECT_FALSE(writer->stopped()) << writer->stopReason();
    EXPECT_EQ(writer->writtenFrameCount(), frames.size());
    EXPECT_GT(list.evictedFrameCount(), list.storedFrameCount() / 2);
    ASSERT_EQ(list.size(), frames.size());
    // In order (one delta per frame) and backwards (whole chains from the journal).
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(samePixels(list.frame(i), frames[i].frame)) << "frame " << i;
    }
    list.releaseDecodeCache();
    for (std::size_t i = frames.size(); i-- > 0;) {
        EXPECT_TRUE(samePixels(list.frame(i), frames[i].frame)) << "frame " << i << " backwards";
    }
}

TEST(FrameListJournal, RestoreFromTheJournalGivesTheSameFrames) {
    testsupport::TempDir dir;
    const auto frames = recordingFrames();
    std::filesystem::path path;
    std::size_t stored = 0;
    {
        auto writer = promptWriter(dir.path());
        ASSERT_TRUE(writer);
        path = writer->path();
        CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 2});
        list.setJournal(writer);
        for (const Appended& a : frames) {
            list.append(a.frame, a.change);
        }
        list.waitUntilPacked();
        stored = list.storedFrameCount();
        writer->finish(journal::JournalWriter::Ending::Keep);
    }
    auto reader = std::make_shared<journal::JournalReader>();
    ASSERT_EQ(reader->open(path), journal::JournalReader::OpenResult::Opened);
    EXPECT_EQ(reader->scan().status, journal::ScanStatus::Intact);
    // Every kind of record made it to the file, deltas of a changed part among them.
    std::set<journal::FrameKind> kinds;
    bool partialDelta = false;
    for (const journal::FrameRecord& record : reader->scan().frames) {
        kinds.insert(record.kind);
        partialDelta |= record.kind == journal::FrameKind::Delta &&
                        record.area != journal::FrameArea{0, 0, record.width, record.height};
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_TRUE(partialDelta);

    CompressedFrameList restored;
    ASSERT_TRUE(restored.restore(reader->scan(), reader));
    ASSERT_EQ(restored.size(), frames.size());
    EXPECT_EQ(restored.storedFrameCount(), stored);
    EXPECT_EQ(restored.evictedFrameCount() + 1, stored);  // all but the empty frame
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(samePixels(restored.frame(i), frames[i].frame)) << "frame " << i;
    }
}

// A full-motion screen (every frame new noise) packs its keys for speed; those read back from
// a journal exactly, and a journal of the format before, which had only zstd, is still read.
TEST(FrameListJournal, FullMotionKeysReadBackFromTheJournal) {
    struct Case {
        std::uint32_t format;
        bool fastKeys;
    };
    for (const Case c : {Case{CompressedFrameList::kPayloadFormat, true},
                         Case{CompressedFrameList::kOldestPayloadFormat, false}}) {
        SCOPED_TRACE(c.format);
        testsupport::TempDir dir;
        std::vector<platform::Image> frames;
        for (unsigned i = 0; i < 24; ++i) {
            frames.push_back(noiseFrame(48, 32, 500 + i));
        }
        journal::JournalWriterOptions options;
        options.syncInterval = std::chrono::milliseconds(0);
        options.writeInterval = std::chrono::milliseconds(1);
        std::shared_ptr<journal::JournalWriter> writer =
            journal::JournalWriter::create(dir.path(), headerFor(c.format), nullptr, options);
        ASSERT_TRUE(writer);
        const std::filesystem::path path = writer->path();
        {
            CompressedFrameList list({.workerThreads = 1, .fastFullMotionKeys = c.fastKeys});
            list.setJournal(writer);
            for (const platform::Image& frame : frames) {
                list.append(frame);
                list.waitUntilPacked();
            }
            writer->finish(journal::JournalWriter::Ending::Keep);
        }
        writer.reset();
        auto reader = std::make_shared<journal::JournalReader>();
        ASSERT_EQ(reader->open(path), journal::JournalReader::OpenResult::Opened);
        int lz4Keys = 0;
        for (const journal::FrameRecord& record : reader->scan().frames) {
            const auto payload = reader->payload(record.frameNumber);
            ASSERT_TRUE(payload);
            lz4Keys += record.kind == journal::FrameKind::Key && payload->size() > 4 &&
                       std::memcmp(payload->data(), "VLZ4", 4) == 0;
        }
        EXPECT_EQ(lz4Keys > 0, c.fastKeys);
        CompressedFrameList restored;
        ASSERT_TRUE(restored.restore(reader->scan(), reader));
        ASSERT_EQ(restored.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_TRUE(samePixels(restored.frame(i), frames[i])) << "frame " << i;
        }
    }
}

// Writes the recording frames to a journal through a frame list and closes it; its path.
std::filesystem::path journalOf(const std::filesystem::path& folder,
                                const std::vector<Appended>& frames) {
    auto writer = promptWriter(folder);
    std::filesystem::path path = writer->path();
    CompressedFrameList list({.keyFrameInterval = 4, .workerThreads = 2});
    list.setJournal(writer);
    for (const Appended& a : frames) {
        list.append(a.frame, a.change);
    }
    list.waitUntilPacked();
    writer->finish(journal::JournalWriter::Ending::Keep);
    return path;
}

// A copy of the journal at `path` from frame `first` on, renumbered from 0: its first record
// may be a delta whose base is not in the file.
std::filesystem::path journalFrom(const std::filesystem::path& path, std::uint32_t first,
                                  const std::filesystem::path& folder) {
    journal::JournalReader reader;
    EXPECT_EQ(reader.open(path), journal::JournalReader::OpenResult::Opened);
    auto writer = journal::JournalWriter::create(folder, reader.scan().header, nullptr);
    std::filesystem::path copy = writer->path();
    for (std::uint32_t n = first; n < reader.scan().frames.size(); ++n) {
        journal::FrameRecord record = reader.scan().frames[n];
        record.frameNumber -= first;
        record.sourceFrame -= first;  // no repeat here reaches before `first`
        journal::JournalWriter::Payload payload;
        if (journal::carriesData(record.kind)) {
            payload = std::make_shared<const std::vector<std::uint8_t>>(*reader.payload(n));
        }
        EXPECT_TRUE(writer->append(record, payload)) << writer->stopReason();
    }
    writer->finish(journal::JournalWriter::Ending::Keep);
    return copy;
}

void flipByteAt(const std::filesystem::path& path, std::uint64_t at) {
    const int fd = ::open(path.c_str(), O_RDWR);
    std::uint8_t byte = 0;
    ASSERT_EQ(::pread(fd, &byte, 1, static_cast<off_t>(at)), 1);
    byte ^= 0x10;
    ASSERT_EQ(::pwrite(fd, &byte, 1, static_cast<off_t>(at)), 1);
    ::close(fd);
}

// A delta that cannot be decoded (its base is not in the file, or is damaged) costs the frames up
// to the next key frame; every frame after that comes back, exactly.
TEST(FrameListJournal, RestoreGoesOnAtTheKeyFrameAfterADeltaWithoutBase) {
    const auto frames = recordingFrames();
    testsupport::TempDir dir;
    const std::filesystem::path whole = journalOf(dir.path() / "whole", frames);
    const journal::JournalScan intact = journal::scanJournalFile(whole);
    ASSERT_EQ(intact.frames.size(), frames.size());
    ASSERT_EQ(intact.frames[1].kind, journal::FrameKind::Delta);

    struct Case {
        const char* name;
        std::filesystem::path path;
        std::uint32_t first;  // the original number of the journal's frame 0
    };
    const std::filesystem::path fromDelta = journalFrom(whole, 1, dir.path() / "from-delta");
    const std::filesystem::path damagedKey = dir.path() / "damaged-key.vjournal";
    std::filesystem::copy_file(whole, damagedKey);
    flipByteAt(damagedKey, intact.frames[0].dataOffset + 3);
    for (const Case& c : {Case{"the first record a delta", fromDelta, 1},
                          Case{"a damaged key frame", damagedKey, 0}}) {
        SCOPED_TRACE(c.name);
        auto reader = std::make_shared<journal::JournalReader>();
        ASSERT_EQ(reader->open(c.path), journal::JournalReader::OpenResult::Opened);
        const journal::RecoveryPlan plan = journal::planRecovery(reader->scan());
        // The first key frame after frame 0 and everything from there on.
        std::uint32_t nextKey = 1;
        while (reader->scan().frames[nextKey].kind != journal::FrameKind::Key) {
            ++nextKey;
        }
        ASSERT_EQ(plan.frames.size(), reader->scan().frames.size() - nextKey);
        EXPECT_EQ(plan.frames.front(), nextKey);

        CompressedFrameList restored;
        ASSERT_TRUE(restored.restore(reader->scan(), reader));
        ASSERT_EQ(restored.size(), plan.frames.size());
        for (std::size_t i = 0; i < restored.size(); ++i) {
            EXPECT_TRUE(samePixels(restored.frame(i), frames[c.first + plan.frames[i]].frame))
                << "frame " << i;
        }
    }
}

// Frames announced larger than memory can hold: nothing is restored, so nothing is allocated.
TEST(FrameListJournal, RestoreRefusesFramesTooLargeForTheMemory) {
    struct Case {
        const char* name;
        std::int32_t size;
        std::optional<std::uint64_t> available;
        bool restored;
    };
    const Case cases[] = {
        {"30000 x 30000, memory unknown", 30000, std::nullopt, false},
        {"30000 x 30000, a terabyte", 30000, std::uint64_t{1} << 40, false},
        {"4000 x 4000, 256 MiB", 4000, std::uint64_t{256} << 20, false},
        {"4000 x 4000, 1 GiB", 4000, std::uint64_t{1} << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal::JournalScan scan;
        scan.status = journal::ScanStatus::Intact;
        scan.header = headerFor();
        journal::FrameRecord key;
        key.kind = journal::FrameKind::Key;
        key.width = key.height = c.size;
        key.area = {0, 0, c.size, c.size};
        key.dataLength = 16;
        scan.frames.push_back(key);
        CompressedFrameList list;
        EXPECT_EQ(list.restore(scan, nullptr, c.available), c.restored);
        EXPECT_EQ(list.size(), c.restored ? 1u : 0u);
        // Its payload cannot be read: the frame is lost, nothing thrown.
        EXPECT_TRUE(list.frame(0).isEmpty());
    }
}

TEST(FrameListJournal, RestoreRefusesAPackingItDoesNotKnow) {
    journal::JournalScan scan;
    scan.status = journal::ScanStatus::Intact;
    journal::FrameRecord empty;
    empty.kind = journal::FrameKind::Empty;
    scan.frames.push_back(empty);
    for (const std::uint32_t format :
         {CompressedFrameList::kPayloadFormat + 1, CompressedFrameList::kOldestPayloadFormat - 1}) {
        scan.header = headerFor(format);
        CompressedFrameList list;
        EXPECT_FALSE(list.restore(scan, nullptr)) << format;
        EXPECT_EQ(list.size(), 0u);
    }
}

// A journal that stops (here: every write fails) leaves the frames in memory, all readable.
TEST(FrameListJournal, AStoppedJournalKeepsEveryFrameInMemory) {
    testsupport::TempDir dir;
    journal::JournalWriterOptions options;
    options.syncInterval = std::chrono::milliseconds(0);
    options.writeInterval = std::chrono::milliseconds(1);
    // The header may go through this too: the disk fills after it.
    auto calls = std::make_shared<int>(0);
    options.write = [calls](int fd, const void* data, std::size_t size) -> ssize_t {
        if ((*calls)++ == 0) {
            return ::write(fd, data, size);
        }
        errno = ENOSPC;
        return -1;
    };
    std::shared_ptr<journal::JournalWriter> writer =
        journal::JournalWriter::create(dir.path(), headerFor(), nullptr, options);
    ASSERT_TRUE(writer);
    const auto frames = recordingFrames();
    CompressedFrameList list({.keyFrameInterval = 4, .residentPackedBytes = 0});
    list.setJournal(writer);
    appendDurably(list, *writer, frames);
    EXPECT_TRUE(writer->stopped());
    EXPECT_EQ(list.evictedFrameCount(), 0u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(samePixels(list.frame(i), frames[i].frame)) << "frame " << i;
    }
}

}  // namespace
