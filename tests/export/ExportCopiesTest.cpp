#include "export/ExportCopies.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/ExportPaths.h"
#include "framestore/FrameFiles.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using exporting::copyExportFrames;
using exporting::exportImagePath;
using testsupport::readFile;
using testsupport::writeFile;

// Frame numbers first .. last.
std::vector<std::uint64_t> range(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t n = first; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

struct Folders {
    testsupport::TempDir dir;
    std::string frames = (dir / "frames").string();
    std::string exportFolder = (dir / "export").string();
    std::string palette = (dir / "palette").string();
    Folders() {
        for (const std::string& folder : {frames, exportFolder, palette}) {
            fs::create_directories(folder);
        }
    }
    void writeFrames(std::uint64_t first, std::uint64_t last) const {
        for (std::uint64_t n = first; n <= last; ++n) {
            writeFile(framestore::frameFilePath(frames, n), "frame " + std::to_string(n));
        }
    }
    std::size_t count(const std::string& folder) const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

// Frame first + k of the store becomes image k of the export folder, and of the palette folder
// for the first sixty.
TEST(ExportCopies, NumberFromZeroAndSampleTheFirstSixty) {
    {
        Folders f;
        f.writeFrames(10, 12);
        const auto copied =
            copyExportFrames(range(10, 12), f.frames, f.exportFolder, f.palette, {});
        EXPECT_EQ(copied.exportFrames, 3u);
        EXPECT_EQ(copied.paletteFrames, 3u);
        EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 0)), "frame 10");
        EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 2)), "frame 12");
        EXPECT_EQ(readFile(exportImagePath(f.palette, 0)), "frame 10");
        EXPECT_EQ(readFile(exportImagePath(f.palette, 2)), "frame 12");
    }
    struct Case {
        std::uint64_t count;
        std::size_t sampled;
    };
    for (Case c : {Case{60, 60}, Case{61, 60}, Case{100, 60}, Case{3, 3}}) {
        SCOPED_TRACE(c.count);
        Folders f;
        f.writeFrames(5, 5 + c.count - 1);
        const auto copied =
            copyExportFrames(range(5, 5 + c.count - 1), f.frames, f.exportFolder, f.palette, {});
        EXPECT_EQ(copied.exportFrames, c.count);
        EXPECT_EQ(copied.paletteFrames, c.sampled);
        EXPECT_EQ(f.count(f.exportFolder), c.count);
        EXPECT_EQ(f.count(f.palette), c.sampled);
        EXPECT_TRUE(fs::exists(exportImagePath(f.exportFolder, c.count - 1)));
    }
    {
        Folders f;
        f.writeFrames(10, 12);
        const auto none = copyExportFrames({}, f.frames, f.exportFolder, f.palette, {});
        EXPECT_EQ(none.exportFrames, 0u);
        EXPECT_EQ(f.count(f.exportFolder), 0u);
    }
    {
        Folders f;
        f.writeFrames(123456789, 123456789);
        copyExportFrames({123456789}, f.frames, f.exportFolder, f.palette, {});
        EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 0)), "frame 123456789");
    }
}

// A frame that cannot be copied takes no number, so the sequence has no gap; each failure is
// logged.
TEST(ExportCopies, AMissingFrameTakesNoNumber) {
    Folders f;
    f.writeFrames(0, 4);
    fs::remove(framestore::frameFilePath(f.frames, 2));
    std::vector<std::string> logged;
    const auto copied = copyExportFrames(range(0, 4), f.frames, f.exportFolder, f.palette,
                                         [&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(copied.exportFrames, 4u);
    EXPECT_EQ(copied.missingFrames, 1u);
    EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 2)), "frame 3");
    EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 3)), "frame 4");
    EXPECT_FALSE(fs::exists(exportImagePath(f.exportFolder, 4)));
    EXPECT_EQ(logged.size(), 1u);
}

TEST(ExportCopies, AListOfFramesIsNumberedWithoutGaps) {
    Folders f;
    f.writeFrames(0, 70);
    std::vector<std::uint64_t> frames{3, 5};
    for (std::uint64_t n = 10; n <= 70; ++n) {
        frames.push_back(n);
    }
    const auto copied = copyExportFrames(frames, f.frames, f.exportFolder, f.palette, {});
    EXPECT_EQ(copied.exportFrames, frames.size());
    EXPECT_EQ(copied.paletteFrames, 60u);
    EXPECT_EQ(copied.missingFrames, 0u);
    EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 0)), "frame 3");
    EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 1)), "frame 5");
    EXPECT_EQ(readFile(exportImagePath(f.exportFolder, 2)), "frame 10");
    EXPECT_EQ(readFile(exportImagePath(f.palette, 59)), "frame 67");
    EXPECT_FALSE(fs::exists(exportImagePath(f.palette, 60)));
}

}  // namespace
