#include "export/SelectionCheck.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QImage>
#include <filesystem>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "export/FrameProbe.h"
#include "support/TempDir.h"

namespace {

using namespace exporting;
using Numbers = std::vector<std::uint64_t>;

Numbers range(std::uint64_t first, std::uint64_t count) {
    Numbers list;
    for (std::uint64_t i = 0; i < count; ++i) {
        list.push_back(first + i);
    }
    return list;
}

TEST(SelectionCheck, UsableFramesAndHowManyAreLeftOut) {
    using S = FrameState;
    struct Case {
        const char* name;
        std::uint64_t first, end, recorded;
        std::map<std::uint64_t, FrameState> damaged;  // the others are readable
        Numbers usable;
        std::uint64_t missing, unreadable;
    };
    const Case cases[] = {
        {"all there, the end one past the last", 12, 15, 20, {}, {12, 13, 14}, 0, 0},
        {"a gap does not end the list", 12, 16, 20, {{13, S::Missing}}, {12, 14, 15}, 1, 0},
        {"missing and unreadable",
         0,
         6,
         6,
         {{0, S::Missing}, {3, S::Unreadable}, {5, S::Missing}},
         {1, 2, 4},
         2,
         1},
        {"upper handle at 100 %: the whole recording", 0, 16, 16, {}, range(0, 16), 0, 0},
        {"an end past the recording is cut to it", 4, 30, 16, {}, range(4, 12), 0, 0},
        {"nothing recorded", 0, 2, 0, {}, {}, 0, 0},
        {"first past last", 5, 3, 10, {}, {}, 0, 0},
        {"first past the recording", 10, 12, 10, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t probes = 0;
        SelectionCheck frames =
            checkSelectionFrames(c.first, c.end, c.recorded, [&](std::uint64_t n) {
                ++probes;
                auto it = c.damaged.find(n);
                return it == c.damaged.end() ? S::Readable : it->second;
            });
        EXPECT_EQ(frames.usable, c.usable);
        EXPECT_EQ(frames.missing, c.missing);
        EXPECT_EQ(frames.unreadable, c.unreadable);
        EXPECT_EQ(frames.leftOut(), c.missing + c.unreadable);
        EXPECT_EQ(frames.selected(), probes);
    }
}

TEST(SelectionCheck, TheLastPossibleFrameNumberEndsTheLoop) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    SelectionCheck frames =
        checkSelectionFrames(max - 1, max, max, [](std::uint64_t) { return FrameState::Readable; });
    EXPECT_EQ(frames.usable, (Numbers{max - 1}));
}

TEST(FrameProbe, TellsMissingAndDamagedFilesFromWholeOnes) {
    testsupport::TempDir dir;
    const std::string whole = (dir / "whole.png").string();
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QString::fromStdString(whole)));
    const std::string bytes = testsupport::readFile(whole);

    struct Case {
        const char* name;
        std::string content;
        FrameState state;
    };
    const Case cases[] = {
        {"whole", bytes, FrameState::Readable},
        {"cut short", bytes.substr(0, bytes.size() / 2), FrameState::Unreadable},
        {"empty", "", FrameState::Unreadable},
        {"not a PNG", std::string(200, 'x'), FrameState::Unreadable},
        {"end bytes after a wrong start", "JPEG" + bytes.substr(4), FrameState::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / (std::string(c.name) + ".png")).string();
        testsupport::writeFile(path, c.content);
        EXPECT_EQ(probeFrameFile(path), c.state);
    }
    EXPECT_EQ(probeFrameFile((dir / "absent.png").string()), FrameState::Missing);
    EXPECT_EQ(probeFrameFile((dir / "absent" / "x.png").string()), FrameState::Missing);
    EXPECT_EQ(probeFrameFile(dir.str()), FrameState::Unreadable);
    if (::geteuid() != 0) {
        const std::string locked = (dir / "locked.png").string();
        testsupport::writeFile(locked, bytes);
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(probeFrameFile(locked), FrameState::Unreadable);
    }
}

TEST(FrameProbe, ThePixelSizeOfARecordedFrame) {
    testsupport::TempDir dir;
    const std::string frame = (dir / "frame.png").string();
    ASSERT_TRUE(QImage(1440, 900, QImage::Format_RGB32).save(QString::fromStdString(frame)));
    EXPECT_EQ(pngPixelSize(frame), (PixelSize{1440, 900}));

    const std::string notPng = (dir / "x.png").string();
    testsupport::writeFile(notPng, std::string(40, 'x'));
    EXPECT_EQ(pngPixelSize(notPng), std::nullopt);
    EXPECT_EQ(pngPixelSize((dir / "absent.png").string()), std::nullopt);
    testsupport::writeFile(notPng, testsupport::readFile(frame).substr(0, 20));
    EXPECT_EQ(pngPixelSize(notPng), std::nullopt);
}

}  // namespace
