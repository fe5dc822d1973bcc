#include "export/FileOps.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

using namespace exporting;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

std::uintmax_t links(const fs::path& path) {
    return fs::hard_link_count(path);
}

TEST(FileOps, MoveReplacesAFileAndRefusesAFolder) {
    TempDir dir;
    writeFile(dir / "output.gif", "GIF89a");
    writeFile(dir / "old.gif", "old");
    EXPECT_TRUE(moveFile(dir / "output.gif", dir / "old.gif"));
    EXPECT_EQ(readFile(dir / "old.gif"), "GIF89a");
    EXPECT_FALSE(fs::exists(dir / "output.gif"));

    writeFile(dir / "next.gif", "next");
    fs::create_directories(dir / "folder.gif/inside");
    writeFile(dir / "folder.gif/inside/keep", "keep");
    FileOpResult refused = moveFile(dir / "next.gif", dir / "folder.gif");
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(readFile(dir / "folder.gif/inside/keep"), "keep");
    EXPECT_EQ(readFile(dir / "next.gif"), "next");

    EXPECT_FALSE(moveFile(dir / "missing.gif", dir / "x.gif"));
    EXPECT_FALSE(moveFile(dir / "next.gif", dir / "no/such/folder/x.gif"));
    EXPECT_EQ(readFile(dir / "next.gif"), "next");
}

// A folder on another file system than the temp folder, when the machine has one.
std::optional<fs::path> otherFileSystem(const fs::path& here) {
    struct stat hereInfo {
    }, shmInfo{};
    if (stat(here.c_str(), &hereInfo) != 0 || stat("/dev/shm", &shmInfo) != 0 ||
        hereInfo.st_dev == shmInfo.st_dev || access("/dev/shm", W_OK) != 0) {
        return std::nullopt;
    }
    return fs::path("/dev/shm");
}

TEST(FileOps, MoveAcrossFileSystems) {
    TempDir dir;
    auto other = otherFileSystem(dir.path());
    if (!other) {
        GTEST_SKIP() << "no second writable file system";
    }
    fs::path target = *other / ("vantelo-move-test-" + std::to_string(getpid()) + ".gif");
    std::string content(300000, 'x');
    content += "end";
    writeFile(dir / "output.gif", content);
    chmod((dir / "output.gif").c_str(), 0640);
    writeFile(target, "old");
    FileOpResult moved = moveFile(dir / "output.gif", target);
    EXPECT_TRUE(moved) << moved.error;
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(dir / "output.gif"));
    // No temporary file is left beside the target.
    for (const auto& entry : fs::directory_iterator(*other)) {
        EXPECT_EQ(entry.path().filename().string().find(".vantelo-move-test-"), std::string::npos);
    }
    fs::remove(target);

    // Linking across file systems falls back to a copy.
    writeFile(dir / "frame.png", "png");
    fs::path copy = *other / ("vantelo-link-test-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(linkOrCopyFile(dir / "frame.png", copy));
    EXPECT_EQ(readFile(copy), "png");
    EXPECT_EQ(links(dir / "frame.png"), 1u);
    fs::remove(copy);
}

TEST(FileOps, LinkOrCopyLinksOnOneFileSystem) {
    TempDir dir;
    writeFile(dir / "frame00000003.png", "png");
    EXPECT_TRUE(linkOrCopyFile(dir / "frame00000003.png", dir / "image0.png"));
    EXPECT_EQ(readFile(dir / "image0.png"), "png");
    EXPECT_EQ(links(dir / "frame00000003.png"), 2u);

    writeFile(dir / "image1.png", "stale");
    EXPECT_TRUE(linkOrCopyFile(dir / "frame00000003.png", dir / "image1.png"));
    EXPECT_EQ(readFile(dir / "image1.png"), "png");

    EXPECT_FALSE(linkOrCopyFile(dir / "frame00000099.png", dir / "image2.png"));
    EXPECT_FALSE(fs::exists(dir / "image2.png"));
    fs::create_directory(dir / "image3.png");
    EXPECT_FALSE(linkOrCopyFile(dir / "frame00000003.png", dir / "image3.png"));
    EXPECT_TRUE(fs::is_directory(dir / "image3.png"));
}

TEST(FileOps, RemoveFileIfPresent) {
    TempDir dir;
    writeFile(dir / "output.webp", "old");
    EXPECT_TRUE(removeFileIfPresent(dir / "output.webp"));
    EXPECT_FALSE(fs::exists(dir / "output.webp"));
    EXPECT_TRUE(removeFileIfPresent(dir / "output.webp"));
    fs::create_directories(dir / "output.webp/x");
    EXPECT_FALSE(removeFileIfPresent(dir / "output.webp"));
    EXPECT_TRUE(fs::exists(dir / "output.webp/x"));
}

}  // namespace
