#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "JournalFixtures.h"
#include "journal/Crc32c.h"
#include "journal/JournalReader.h"
#include "support/TempDir.h"

namespace {

using namespace journal;
using namespace journaltest;
using Ending = JournalWriter::Ending;
using Edits = std::vector<EditedFrame>;

const Edits kFirstEdits = {{0, 100'000}, {2, 40'000}, {5, 1'500'000}};
const Edits kSecondEdits = {{5, 33'333}, {4, 33'334}, {3, 66'667}, {1, 10'000}};

// The sample frames, then each edit list in turn, each written before the next is queued.
std::filesystem::path writeEditedJournal(const std::filesystem::path& folder,
                                         const std::vector<Edits>& edits,
                                         JournalHeader header = sampleHeader()) {
    auto writer = JournalWriter::create(folder, header, nullptr);
    for (const SampleFrame& frame : sampleFrames()) {
        writer->append(frame.record, frame.payload);
    }
    for (const Edits& list : edits) {
        EXPECT_TRUE(writer->appendEdits({list}));
        writer->waitUntilWritten();
    }
    std::filesystem::path path = writer->path();
    writer->finish(Ending::Keep);
    return path;
}

std::string bytesOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(EditRecord, TheLastEditListWrittenIsTheOneRead) {
    struct Case {
        const char* name;
        std::vector<Edits> written;
        Edits read;
    };
    const Case cases[] = {
        {"never edited", {}, {}},
        {"one edit list", {kFirstEdits}, kFirstEdits},
        {"a later list replaces it", {kFirstEdits, kSecondEdits}, kSecondEdits},
        {"edits undone", {kFirstEdits, {}}, {}},
        {"a frame twice and one left out",
         {{{1, 20'000}, {1, 20'000}, {0, 5}}},
         {{1, 20'000}, {1, 20'000}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto path = writeEditedJournal(dir.path(), c.written);
        const JournalScan scan = scanJournalFile(path);
        EXPECT_EQ(scan.status, ScanStatus::Intact);
        EXPECT_EQ(scan.header, sampleHeader());
        EXPECT_EQ(scan.frames.size(), 6u);
        EXPECT_EQ(scan.edits, c.read);
        EXPECT_EQ(scan.validBytes, std::filesystem::file_size(path));
    }
}

TEST(EditRecord, AJournalOfTheVersionBeforeOpensAsItIs) {
    testsupport::TempDir dir;
    JournalHeader older = sampleHeader();
    older.version = 1;
    const auto path = writeEditedJournal(dir.path(), {}, older);
    const std::string content = testsupport::readFile(path);
    ASSERT_EQ(content[8], '\x01');
    const JournalScan scan = scanJournalFile(path);
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.header.version, 1u);
    EXPECT_EQ(scan.frames.size(), 6u);
    EXPECT_TRUE(scan.edits.empty());

    // That version has no edit records: one after its frames is a damaged tail.
    testsupport::writeFile(path, content + bytesOf(encodeEdits(kFirstEdits)));
    const JournalScan tail = scanJournalFile(path);
    EXPECT_EQ(tail.status, ScanStatus::TornTail);
    EXPECT_EQ(tail.frames.size(), 6u);
    EXPECT_TRUE(tail.edits.empty());
    EXPECT_EQ(tail.validBytes, content.size());
}

// Puts a little-endian u32 at `at`.
void putU32(std::string& content, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        content[at + i] = static_cast<char>(value >> (8 * i));
    }
}

TEST(EditRecord, ATornOrGarbledEditRecordLeavesTheFramesAndTheEditsBeforeIt) {
    // The second record starts where the first ends.
    const std::size_t second = encodeEditList({kFirstEdits}).size();
    const std::size_t secondSize = encodeEditList({kSecondEdits}).size();
    using Damage = std::function<void(std::string & content, std::size_t start)>;
    struct Case {
        const char* name;
        Damage damage;
    };
    const Case cases[] = {
        {"cut inside its frames", [&](std::string& c, std::size_t s) { c.resize(s + 20); }},
        {"cut inside its head", [&](std::string& c, std::size_t s) { c.resize(s + 6); }},
        {"cut before its CRC's last byte",
         [&](std::string& c, std::size_t s) { c.resize(s + secondSize - 1); }},
        {"a flipped byte in a frame", [&](std::string& c, std::size_t s) { c[s + 14] ^= 0x10; }},
        {"a flipped byte in its CRC",
         [&](std::string& c, std::size_t s) { c[s + secondSize - 2] ^= 0x01; }},
        {"a count beyond the file", [&](std::string& c, std::size_t s) { putU32(c, s + 4, 1000); }},
        {"a count beyond any edit list",
         [&](std::string& c, std::size_t s) { putU32(c, s + 4, 0xFFFFFFFFu); }},
        {"a frame the journal does not hold",
         [&](std::string& c, std::size_t s) {
             c.resize(s);
             c += bytesOf(encodeEdits({{0, 10'000}, {6, 10'000}}));
         }},
        {"a duration of 0",
         [&](std::string& c, std::size_t s) {
             c.resize(s);
             c += bytesOf(encodeEdits({{0, 10'000}, {1, 0}}));
         }},
        {"a negative duration",
         [&](std::string& c, std::size_t s) {
             c.resize(s);
             c += bytesOf(encodeEdits({{0, -40'000}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto path = writeEditedJournal(dir.path(), {kFirstEdits, kSecondEdits});
        std::string content = testsupport::readFile(path);
        const std::size_t framesEnd = content.size() - second - secondSize;
        c.damage(content, framesEnd + second);
        testsupport::writeFile(path, content);

        const JournalScan scan = scanJournalFile(path);
        EXPECT_EQ(scan.status, ScanStatus::TornTail);
        EXPECT_EQ(scan.frames.size(), 6u);
        EXPECT_EQ(scan.edits, kFirstEdits);
        EXPECT_EQ(scan.validBytes, framesEnd + second);
    }
}

TEST(EditRecord, AnEditListWaitsForTheFramesItNames) {
    testsupport::TempDir dir;
    auto writer = JournalWriter::create(dir.path(), sampleHeader(), nullptr);
    const auto frames = sampleFrames();
    for (std::size_t i = 0; i < 3; ++i) {
        writer->append(frames[i].record, frames[i].payload);
    }
    // Frame 5 is still being packed when the edit list comes.
    EXPECT_TRUE(writer->appendEdits({kFirstEdits}));
    writer->waitUntilWritten();
    EXPECT_TRUE(scanJournalFile(writer->path()).edits.empty());
    for (std::size_t i = 3; i < frames.size(); ++i) {
        writer->append(frames[i].record, frames[i].payload);
    }
    writer->waitUntilWritten();
    const JournalScan scan = scanJournalFile(writer->path());
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.edits, kFirstEdits);

    writer->abandon("test");
    EXPECT_FALSE(writer->appendEdits({kSecondEdits}));
}

// The sample frames, then each edit list with its crop in turn.
std::filesystem::path writeCroppedJournal(const std::filesystem::path& folder,
                                          const std::vector<EditListRecord>& edits) {
    auto writer = JournalWriter::create(folder, sampleHeader(), nullptr);
    for (const SampleFrame& frame : sampleFrames()) {
        writer->append(frame.record, frame.payload);
    }
    for (const EditListRecord& list : edits) {
        EXPECT_TRUE(writer->appendEdits(list));
        writer->waitUntilWritten();
    }
    std::filesystem::path path = writer->path();
    writer->finish(Ending::Keep);
    return path;
}

TEST(EditRecord, TheCropIsKeptWithTheEditList) {
    const FrameArea crop{3, 0, 61, 47};
    const FrameArea odd{1, 1, 1, 1};
    struct Case {
        const char* name;
        std::vector<EditListRecord> written;
        EditListRecord read;
    };
    const Case cases[] = {
        {"a crop alone", {{{}, crop}}, {{}, crop}},
        {"a crop with frames", {{kFirstEdits, crop}}, {kFirstEdits, crop}},
        {"a later crop replaces it", {{{}, crop}, {kSecondEdits, odd}}, {kSecondEdits, odd}},
        {"the crop removed", {{kFirstEdits, crop}, {kFirstEdits, std::nullopt}}, {kFirstEdits, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto path = writeCroppedJournal(dir.path(), c.written);
        const JournalScan scan = scanJournalFile(path);
        EXPECT_EQ(scan.status, ScanStatus::Intact);
        EXPECT_EQ((EditListRecord{scan.edits, scan.crop}), c.read);
    }
}

TEST(EditRecord, AJournalWithoutCropsReadsAsItWasWritten) {
    testsupport::TempDir dir;
    JournalHeader older = sampleHeader();
    older.version = 2;
    const auto path = writeEditedJournal(dir.path(), {}, older);
    const std::string content = testsupport::readFile(path);
    testsupport::writeFile(path, content + bytesOf(encodeEdits(kFirstEdits)));
    const JournalScan scan = scanJournalFile(path);
    EXPECT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.edits, kFirstEdits);
    EXPECT_EQ(scan.crop, std::nullopt);

    // That version knows no crop: a record with one is a damaged tail.
    testsupport::writeFile(path, content + bytesOf(encodeEditList({kFirstEdits, {{0, 0, 8, 8}}})));
    EXPECT_EQ(scanJournalFile(path).status, ScanStatus::TornTail);
}

TEST(EditRecord, ADamagedCropLeavesTheEditListBeforeIt) {
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
    };
    // Each field rewritten with its CRC made good again: the field itself is refused.
    const Case cases[] = {
        {"a flag that is neither 0 nor 1", 8, 2},
        {"no width", 20, 0},
        {"a negative height", 24, 0xFFFFFFFFu},
        {"beyond the largest frame", 12, static_cast<std::uint32_t>(kMaxDimension)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto path =
            writeCroppedJournal(dir.path(), {{kFirstEdits, {}}, {kSecondEdits, {{1, 2, 3, 4}}}});
        std::string content = testsupport::readFile(path);
        const std::size_t start = content.size() - encodeEditList({kSecondEdits}).size();
        putU32(content, start + c.at, c.value);
        const auto crc =
            crc32c(content.data() + start, content.size() - start - kEditsChecksumSize);
        putU32(content, content.size() - kEditsChecksumSize, crc);
        testsupport::writeFile(path, content);

        const JournalScan scan = scanJournalFile(path);
        EXPECT_EQ(scan.status, ScanStatus::TornTail);
        EXPECT_EQ(scan.edits, kFirstEdits);
        EXPECT_EQ(scan.crop, std::nullopt);
        EXPECT_EQ(scan.validBytes, start);
    }
}

}  // namespace
