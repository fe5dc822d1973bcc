#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "JournalFixtures.h"
#include "journal/Crc32c.h"
#include "journal/JournalReader.h"
#include "support/TempDir.h"

namespace {

using namespace journal;
using namespace journaltest;

TEST(Crc32c, MatchesKnownValuesAndContinues) {
    const std::string digits = "123456789";
    const std::vector<std::uint8_t> zeros(32, 0x00);
    const std::vector<std::uint8_t> ones(32, 0xFF);
    std::vector<std::uint8_t> noise(1000);
    std::uint32_t seed = 7;
    for (auto& byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    using Crc = std::uint32_t (*)(const void*, std::size_t, std::uint32_t);
    for (const Crc crc : {Crc{crc32c}, Crc{crc32cPortable}}) {
        EXPECT_EQ(crc(nullptr, 0, 0), 0u);
        EXPECT_EQ(crc(digits.data(), digits.size(), 0), 0xE3069283u);
        EXPECT_EQ(crc(zeros.data(), zeros.size(), 0), 0x8A9136AAu);
        EXPECT_EQ(crc(ones.data(), ones.size(), 0), 0x62A8AB43u);
        // Any split gives the one-shot value: the word loop and the byte tail agree.
        for (std::size_t split = 0; split <= digits.size(); ++split) {
            const std::uint32_t first = crc(digits.data(), split, 0);
            EXPECT_EQ(crc(digits.data() + split, digits.size() - split, first), 0xE3069283u)
                << split;
        }
    }
    // The instruction and the tables agree at every length and alignment.
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t size : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 500u, 992u}) {
            EXPECT_EQ(crc32c(noise.data() + offset, size),
                      crc32cPortable(noise.data() + offset, size))
                << offset << " " << size;
        }
    }
}

TEST(JournalFormat, RoundTripsHeaderRecordsAndPayloads) {
    testsupport::TempDir dir;
    const auto path = writeSampleJournal(dir.path());
    const JournalScan scan = scanJournalFile(path);
    ASSERT_EQ(scan.status, ScanStatus::Intact);
    EXPECT_EQ(scan.header, sampleHeader());
    EXPECT_EQ(scan.validBytes, std::filesystem::file_size(path));
    const auto frames = sampleFrames();
    ASSERT_EQ(scan.frames.size(), frames.size());
    const int fd = ::open(path.c_str(), O_RDONLY);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const FrameRecord& got = scan.frames[i];
        const FrameRecord& want = frames[i].record;
        EXPECT_EQ(got.frameNumber, want.frameNumber);
        EXPECT_EQ(got.sourceFrame, want.sourceFrame);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.area, want.area);
        EXPECT_EQ(got.nominalWidth, want.nominalWidth);
        EXPECT_EQ(got.nominalHeight, want.nominalHeight);
        EXPECT_EQ(got.captureTimeUs, want.captureTimeUs);
        if (frames[i].payload) {
            EXPECT_EQ(readPayload(fd, got), *frames[i].payload);
        } else {
            EXPECT_EQ(got.dataLength, 0u);
            EXPECT_FALSE(readPayload(fd, got));
        }
    }
    ::close(fd);
    EXPECT_DOUBLE_EQ(scan.lengthSeconds(), 6.0 / 30.0);
}

// Where each sample frame's records end in the file.
std::vector<std::uint64_t> recordEnds(const JournalScan& scan) {
    std::vector<std::uint64_t> ends;
    std::uint64_t at = kHeaderSize;
    for (const FrameRecord& r : scan.frames) {
        if (carriesData(r.kind)) {
            at = r.dataOffset + r.dataLength;
        }
        at += kIndexRecordSize;
        ends.push_back(at);
    }
    return ends;
}

void truncateTo(const std::filesystem::path& path, std::uint64_t size) {
    std::filesystem::resize_file(path, size);
}

void flipByte(const std::filesystem::path& path, std::uint64_t at) {
    std::string content = testsupport::readFile(path);
    content[at] = static_cast<char>(content[at] ^ 0x10);
    testsupport::writeFile(path, content);
}

void appendBytes(const std::filesystem::path& path, const std::string& tail) {
    testsupport::writeFile(path, testsupport::readFile(path) + tail);
}

TEST(JournalFormat, DamagedFilesKeepEveryFrameBeforeTheDamage) {
    using Damage = std::function<void(const std::filesystem::path&, const JournalScan& intact,
                                      const std::vector<std::uint64_t>& ends)>;
    struct Case {
        const char* name;
        Damage damage;
        ScanStatus status;
        std::size_t survivors;
        // Whole records around a payload that fails its CRC: that frame's pixels are lost, the
        // frames after it are not.
        std::vector<std::uint32_t> damaged = {};
    };
    const auto noise = bytes(200, 9);
    const std::string garbage(noise->begin(), noise->end());
    const Case cases[] = {
        {"intact", [](auto&, auto&, auto&) {}, ScanStatus::Intact, 6},
        {"zero-length file", [](auto& p, auto&, auto&) { truncateTo(p, 0); }, ScanStatus::Empty, 0},
        {"truncated header", [](auto& p, auto&, auto&) { truncateTo(p, 40); }, ScanStatus::Short,
         0},
        {"only the magic's start", [](auto& p, auto&, auto&) { truncateTo(p, 5); },
         ScanStatus::Short, 0},
        {"header only", [](auto& p, auto&, auto&) { truncateTo(p, kHeaderSize); },
         ScanStatus::Intact, 0},
        {"wrong magic", [](auto& p, auto&, auto&) { flipByte(p, 0); }, ScanStatus::NotAJournal, 0},
        {"newer version",
         [](auto& p, auto&, auto&) {
             std::string c = testsupport::readFile(p);
             c[8] = static_cast<char>(kVersion + 1);
             testsupport::writeFile(p, c);
         },
         ScanStatus::NewerVersion, 0},
        {"flipped byte in header", [](auto& p, auto&, auto&) { flipByte(p, 26); },
         ScanStatus::BadHeader, 0},
        {"truncated data of the last frame",
         [](auto& p, auto& s, auto&) { truncateTo(p, s.frames[5].dataOffset + 10); },
         ScanStatus::TornTail, 5},
        {"cut between data and index",
         [](auto& p, auto& s, auto&) {
             truncateTo(p, s.frames[5].dataOffset + s.frames[5].dataLength);
         },
         ScanStatus::TornTail, 5},
        {"truncated data record head", [](auto& p, auto&, auto& e) { truncateTo(p, e[4] + 5); },
         ScanStatus::TornTail, 5},
        {"truncated index record", [](auto& p, auto&, auto& e) { truncateTo(p, e[5] - 20); },
         ScanStatus::TornTail, 5},
        {"truncated index record of a repeat",
         [](auto& p, auto&, auto& e) { truncateTo(p, e[2] - 1); }, ScanStatus::TornTail, 2},
        {"flipped byte in data",
         [](auto& p, auto& s, auto&) { flipByte(p, s.frames[1].dataOffset + 5); },
         ScanStatus::Intact,
         6,
         {1}},
        {"flipped bytes in the data of both key frames",
         [](auto& p, auto& s, auto&) {
             flipByte(p, s.frames[0].dataOffset);
             flipByte(p, s.frames[5].dataOffset + s.frames[5].dataLength - 1);
         },
         ScanStatus::Intact,
         6,
         {0, 5}},
        {"flipped byte in data, then a torn tail",
         [](auto& p, auto& s, auto&) {
             flipByte(p, s.frames[3].dataOffset + 100);
             truncateTo(p, s.frames[5].dataOffset + 10);
         },
         ScanStatus::TornTail,
         5,
         {3}},
        {"flipped byte in data length",
         [](auto& p, auto& s, auto&) { flipByte(p, s.frames[3].dataOffset - 3); },
         ScanStatus::TornTail, 3},
        {"flipped byte in index",
         [](auto& p, auto&, auto& e) { flipByte(p, e[3] - kIndexRecordSize + 30); },
         ScanStatus::TornTail, 3},
        {"flipped byte in a repeat's index",
         [](auto& p, auto&, auto& e) { flipByte(p, e[2] - kIndexRecordSize + 9); },
         ScanStatus::TornTail, 2},
        {"garbage tail", [&](auto& p, auto&, auto&) { appendBytes(p, garbage); },
         ScanStatus::TornTail, 6},
        {"zero-filled tail", [](auto& p, auto&, auto&) { appendBytes(p, std::string(4096, '\0')); },
         ScanStatus::TornTail, 6},
        {"a record repeated after the end",
         [](auto& p, auto&, auto& e) {
             appendBytes(
                 p, testsupport::readFile(p).substr(e[4] - kIndexRecordSize, kIndexRecordSize));
         },
         ScanStatus::TornTail, 6},
    };
    const auto frames = sampleFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto path = writeSampleJournal(dir.path());
        const JournalScan intact = scanJournalFile(path);
        ASSERT_EQ(intact.frames.size(), 6u);
        const auto ends = recordEnds(intact);
        c.damage(path, intact, ends);

        const JournalScan scan = scanJournalFile(path);
        EXPECT_EQ(scan.status, c.status);
        ASSERT_EQ(scan.frames.size(), c.survivors);
        EXPECT_EQ(scan.damagedFrames, c.damaged);
        EXPECT_EQ(scan.validBytes,
                  c.survivors > 0 ? ends[c.survivors - 1] : (scan.readable() ? kHeaderSize : 0));
        // What survives reads back whole.
        const int fd = ::open(path.c_str(), O_RDONLY);
        for (std::size_t i = 0; i < c.survivors; ++i) {
            if (scan.damaged(static_cast<std::uint32_t>(i))) {
                EXPECT_FALSE(readPayload(fd, scan.frames[i])) << i;
            } else if (frames[i].payload) {
                EXPECT_EQ(readPayload(fd, scan.frames[i]), *frames[i].payload) << i;
            }
        }
        ::close(fd);
    }
}

}  // namespace
