#include "journal/RecoveryPlan.h"

#include <gtest/gtest.h>

#include "journal/JournalFixtures.h"

namespace {

using journal::FrameKind;
using journal::JournalScan;
using journal::planRecovery;
using journaltest::frameRecord;

struct Frame {
    FrameKind kind;
    std::uint32_t source = 0;  // a repeat's
    bool damaged = false;
};

JournalScan scanOf(const std::vector<Frame>& frames) {
    JournalScan scan;
    scan.status = journal::ScanStatus::Intact;
    scan.header = journaltest::sampleHeader();
    for (std::uint32_t n = 0; n < frames.size(); ++n) {
        scan.frames.push_back(frameRecord(n, frames[n].kind, frames[n].source));
        if (frames[n].damaged) {
            scan.damagedFrames.push_back(n);
        }
    }
    return scan;
}

constexpr Frame K{FrameKind::Key};
constexpr Frame D{FrameKind::Delta};
constexpr Frame E{FrameKind::Empty};
constexpr Frame kDamagedKey{FrameKind::Key, 0, true};
constexpr Frame kDamagedDelta{FrameKind::Delta, 0, true};
constexpr Frame repeatOf(std::uint32_t source) {
    return {FrameKind::Repeat, source};
}

// A frame whose pixels are lost costs itself and what builds on it, up to the next key frame.
TEST(RecoveryPlan, LeavesOutWhatCannotBeDecodedAndStartsAgainAtTheNextKeyFrame) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<std::uint32_t> restored;
        // Changes the records after they are made.
        void (*change)(JournalScan&) = nullptr;
    };
    const Case cases[] = {
        {"every kind, nothing lost", {K, D, repeatOf(1), D, K, D}, {0, 1, 2, 3, 4, 5}},
        {"the first record a delta", {D, D, K, D, repeatOf(3), D}, {2, 3, 4, 5}},
        {"only deltas", {D, D, D}, {}},
        {"a damaged key frame", {kDamagedKey, D, D, K, D}, {3, 4}},
        {"a damaged delta", {K, D, kDamagedDelta, D, K, D}, {0, 1, 4, 5}},
        {"a repeat of a frame left out", {D, repeatOf(0), K, repeatOf(0), repeatOf(2)}, {2, 4}},
        {"a delta after an empty frame", {K, E, D, K}, {0, 1, 3}},
        {"a delta of other dimensions",
         {K, D, K, D},
         {0, 2, 3},
         [](JournalScan& s) {
             for (std::size_t n = 1; n < 4; ++n) {
                 s.frames[n].width = 32;
                 s.frames[n].height = 24;
                 s.frames[n].area = {0, 0, 32, 24};
             }
         }},
        {"a key frame with no pixels",
         {K, D, K},
         {2},
         [](JournalScan& s) {
             s.frames[0].area = {0, 0, 0, 48};
         }},
        {"a delta whose area leaves the frame",
         {K, D, D, K},
         {0, 3},
         [](JournalScan& s) {
             s.frames[1].area = {40, 0, 30, 8};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JournalScan scan = scanOf(c.frames);
        if (c.change) {
            c.change(scan);
        }
        const journal::RecoveryPlan plan = planRecovery(scan);
        EXPECT_EQ(plan.frames, c.restored);
        EXPECT_EQ(plan.leftOut(scan), c.frames.size() - c.restored.size());
        EXPECT_DOUBLE_EQ(plan.lengthSeconds(scan), double(c.restored.size()) / 30.0);
    }
}

JournalScan oneKeyFrameOf(std::int32_t width, std::int32_t height) {
    JournalScan scan = scanOf({K});
    scan.header.width = width;
    scan.header.height = height;
    scan.frames[0].width = width;
    scan.frames[0].height = height;
    scan.frames[0].area = {0, 0, width, height};
    return scan;
}

// Decided from the records before anything is allocated; sizes never wrap.
TEST(RecoveryPlan, FramesMustFitTheLimitAndTheMemoryAvailable) {
    constexpr std::uint64_t kMiB = 1 << 20;
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        std::optional<std::uint64_t> available;
        bool fits;
    };
    const Case cases[] = {
        {"1080p, memory unknown", 1920, 1080, std::nullopt, true},
        {"1080p, plenty of memory", 1920, 1080, 1024 * kMiB, true},
        {"1080p, four frames just fit half", 1920, 1080, 1920 * 1080 * 4 * 8, true},
        {"1080p, a byte too little", 1920, 1080, 1920 * 1080 * 4 * 8 - 2, false},
        {"16384 x 16384, the limit", 16384, 16384, std::uint64_t{1} << 40, true},
        {"30000 x 30000, memory unknown", 30000, 30000, std::nullopt, false},
        {"30000 x 30000, a terabyte free", 30000, 30000, std::uint64_t{1} << 40, false},
        {"the largest dimensions", 65536, 65536, std::uint64_t{1} << 40, false},
        {"no memory", 64, 48, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const journal::RecoveryPlan plan = planRecovery(oneKeyFrameOf(c.width, c.height));
        EXPECT_EQ(plan.largestFrameBytes, std::uint64_t(c.width) * std::uint64_t(c.height) * 4);
        EXPECT_EQ(plan.largestWidth, c.width);
        EXPECT_EQ(plan.largestHeight, c.height);
        EXPECT_EQ(plan.fitsIn(c.available), c.fits);
    }
}

// Only frames that come back count: a huge frame left out does not make the rest too large.
TEST(RecoveryPlan, TheLargestFrameIsOneThatComesBack) {
    JournalScan scan = scanOf({D, K});
    scan.frames[0].width = 30000;
    scan.frames[0].height = 30000;
    scan.frames[0].area = {0, 0, 30000, 30000};
    const journal::RecoveryPlan plan = planRecovery(scan);
    EXPECT_EQ(plan.frames, std::vector<std::uint32_t>{1});
    EXPECT_EQ(plan.largestFrameBytes, 64u * 48u * 4u);
    EXPECT_TRUE(plan.fitsIn(std::nullopt));
}

}  // namespace
