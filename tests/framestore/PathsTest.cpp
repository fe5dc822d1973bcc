#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "framestore/FrameFiles.h"
#include "framestore/WorkingFolders.h"
#include "support/TempDir.h"

namespace {

TEST(WorkingFolders, JoinTheNamesAsOneComponentEach) {
    struct Case {
        const char* documents;
        const char* output;
        const char* exportFolder;
        const char* pallete;
    };
    const Case cases[] = {
        {"/home/ana/Documents", "/home/ana/Documents/Kestrin", "/home/ana/Documents/KestrinExport",
         "/home/ana/Documents/KestrinPallete"},
        {"/home/ana/Documents/", "/home/ana/Documents/Kestrin", "/home/ana/Documents/KestrinExport",
         "/home/ana/Documents/KestrinPallete"},
        {"//home///ana//Documents//", "/home/ana/Documents/Kestrin",
         "/home/ana/Documents/KestrinExport", "/home/ana/Documents/KestrinPallete"},
        {"/", "/Kestrin", "/KestrinExport", "/KestrinPallete"},
        {"docs", "docs/Kestrin", "docs/KestrinExport", "docs/KestrinPallete"},
        {"", "Kestrin", "KestrinExport", "KestrinPallete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documents);
        framestore::WorkingFolders folders = framestore::workingFoldersIn(c.documents);
        EXPECT_EQ(folders.output, c.output);
        EXPECT_EQ(folders.exportFolder, c.exportFolder);
        EXPECT_EQ(folders.pallete, c.pallete);
    }
}

TEST(WorkingFolders, LeadingTildeBecomesTheHomeFolder) {
    const char* previous = std::getenv("HOME");
    std::string saved = previous ? previous : "";
    setenv("HOME", "/home/ana/", 1);
    struct Case {
        const char* documents;
        const char* expanded;
    };
    const Case cases[] = {
        {"~", "/home/ana"},
        {"~/Documents", "/home/ana/Documents"},
        {"~root/Documents", "/root/Documents"},
        {"~no-such-user-here/Documents", "~no-such-user-here/Documents"},
        {"/srv/~/Documents", "/srv/~/Documents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documents);
        EXPECT_EQ(framestore::documentsFolderExpanded(c.documents), c.expanded);
    }
    if (previous) {
        setenv("HOME", saved.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

TEST(FrameFiles, NumbersArePaddedToAtLeastEightDigits) {
    struct Case {
        std::uint64_t frame;
        const char* name;
    };
    const Case cases[] = {
        {0, "frame00000000.png"},
        {12, "frame00000012.png"},
        {99999999, "frame99999999.png"},
        {123456789, "frame123456789.png"},
        {18446744073709551615ull, "frame18446744073709551615.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framestore::frameFileName(c.frame), c.name);
        EXPECT_EQ(framestore::frameFilePath("/home/ana/Documents/Kestrin", c.frame),
                  std::string("/home/ana/Documents/Kestrin/") + c.name);
    }
}

// Disk full at Stop: 5 of 16 written. A folder or a link in a frame's place is no frame either.
TEST(FrameFiles, MissingFramesAreTheOnesWithoutAFile) {
    testsupport::TempDir dir;
    for (std::uint64_t frame : {0, 1, 2, 3, 4}) {
        testsupport::writeFile(framestore::frameFilePath(dir.str(), frame), "png");
    }
    std::filesystem::create_directory(framestore::frameFilePath(dir.str(), 7));
    std::filesystem::create_symlink(framestore::frameFilePath(dir.str(), 0),
                                    framestore::frameFilePath(dir.str(), 8));
    std::vector<std::uint64_t> expected{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(framestore::missingFrameFiles(dir.str(), 16), expected);
    EXPECT_TRUE(framestore::missingFrameFiles(dir.str(), 5).empty());
    EXPECT_TRUE(framestore::missingFrameFiles(dir.str(), 0).empty());
}

}  // namespace
