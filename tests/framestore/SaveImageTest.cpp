#include "framestore/SaveImage.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "PngDecoding.h"
#include "framestore/FolderHandle.h"
#include "framestore/FrameFiles.h"
#include "framestore/PngEncoder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;
using testsupport::TempDir;

Image flatImage(int width, int height, std::uint8_t grey) {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4, grey);
    for (std::size_t i = 3; i < bgra.size(); i += 4) {
        bgra[i] = 255;
    }
    return Image::fromBgra(width, height, width * 4, std::move(bgra));
}

// Noise compresses badly, so the file is surely larger than a small size limit.
Image noiseImage(int width, int height) {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < bgra.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        bgra[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    return Image::fromBgra(width, height, width * 4, std::move(bgra));
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveImage, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
    TempDir folder;
    std::string path = framestore::frameFilePath(folder.str(), 0);
    testsupport::writeFile(path, "old content");
    ASSERT_TRUE(framestore::saveImage(flatImage(6, 4, 90), path, framestore::defaultPngEncoder()));
    auto png = framestoretest::decodePngFile(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 6);
    EXPECT_EQ(png->rgba[0], 90);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"frame00000000.png"});
}

TEST(SaveImage, NewFileHasTheUsualModeLessTheUmask) {
    TempDir folder;
    mode_t previous = umask(027);
    bool saved = framestore::saveImage(flatImage(2, 2, 1), (folder / "a.png").string(),
                                       framestore::defaultPngEncoder());
    umask(previous);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(stat((folder / "a.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SaveImage, FailuresLeaveTheTargetAsItWasAndNoTemporaryFile) {
    TempDir root;
    const auto& encoder = framestore::defaultPngEncoder();

    // Missing folder: nothing is created.
    EXPECT_FALSE(
        framestore::saveImage(flatImage(2, 2, 1), (root / "missing/a.png").string(), encoder));
    EXPECT_FALSE(fs::exists(root / "missing"));

    // An empty image cannot be encoded: the old file stays.
    testsupport::writeFile(root / "old.png", "old");
    EXPECT_FALSE(framestore::saveImage(Image(), (root / "old.png").string(), encoder));
    EXPECT_EQ(testsupport::readFile(root / "old.png"), "old");

    // A folder in the target's place: the rename fails after the temporary file was written.
    fs::create_directories(root / "folder.png/inside");
    EXPECT_FALSE(
        framestore::saveImage(flatImage(2, 2, 1), (root / "folder.png").string(), encoder));
    EXPECT_TRUE(fs::is_directory(root / "folder.png/inside"));

    // A file size limit makes the write itself stop short, then fail.
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved);
    rlimit savedLimit{};
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    rlimit small = savedLimit;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = framestore::saveImage(noiseImage(64, 64), (root / "old.png").string(), encoder);
    setrlimit(RLIMIT_FSIZE, &savedLimit);
    sigaction(SIGXFSZ, &saved, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(testsupport::readFile(root / "old.png"), "old");

    EXPECT_EQ(namesIn(root.path()), (std::vector<std::string>{"folder.png", "old.png"}));
}

TEST(SaveImage, SeveralThreadsWriteTheirFramesAtOnce) {
    TempDir folder;
    constexpr int kThreads = 8;
    bool saved[kThreads] = {};
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < kThreads; ++i) {
            writers.emplace_back([&, i] {
                saved[i] = framestore::saveImage(noiseImage(320 + i, 200),
                                                 framestore::frameFilePath(folder.str(), i),
                                                 framestore::defaultPngEncoder());
            });
        }
    }
    std::vector<std::string> expected;
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(saved[i]);
        auto png = framestoretest::decodePngFile(framestore::frameFilePath(folder.str(), i));
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, 320 + i);
        expected.push_back(framestore::frameFileName(i));
    }
    EXPECT_EQ(namesIn(folder.path()), expected);
}

// A frame folder swapped for a link after it was opened: the files still go into the folder that
// was opened, wherever it is now, and never into what the link points to.
TEST(SaveImageIn, WritesIntoTheOpenedFolderWhateverItsPathNamesNow) {
    TempDir root;
    const fs::path frames = root.path() / "Kestrin";
    const fs::path moved = root.path() / "moved";
    const fs::path photos = root.path() / "photos";
    fs::create_directories(frames);
    fs::create_directories(photos);
    const framestore::FolderHandle folder = framestore::FolderHandle::open(frames.string());
    ASSERT_TRUE(folder.isOpen());
    const auto& encoder = framestore::defaultPngEncoder();
    ASSERT_TRUE(framestore::saveImageIn(folder, "frame00000000.png", flatImage(4, 2, 9), encoder));

    fs::rename(frames, moved);
    fs::create_directory_symlink(photos, frames);
    EXPECT_TRUE(framestore::saveImageIn(folder, "frame00000001.png", flatImage(4, 2, 9), encoder));
    EXPECT_TRUE(namesIn(photos).empty());
    EXPECT_EQ(namesIn(moved), (std::vector<std::string>{"frame00000000.png", "frame00000001.png"}));

    // A link standing at the file's own name is replaced, not followed.
    const fs::path photo = photos / "photo.jpg";
    testsupport::writeFile(photo, "the user's own file");
    fs::create_symlink(photo, moved / "frame00000002.png");
    EXPECT_TRUE(framestore::saveImageIn(folder, "frame00000002.png", flatImage(4, 2, 9), encoder));
    EXPECT_EQ(testsupport::readFile(photo), "the user's own file");
    EXPECT_FALSE(fs::is_symlink(moved / "frame00000002.png"));

    // Only plain names in the folder itself.
    for (const char* name : {"", ".", "..", "../photos/x.png", "sub/x.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(framestore::saveImageIn(folder, name, flatImage(4, 2, 9), encoder));
    }
    EXPECT_TRUE(namesIn(photos) == std::vector<std::string>{"photo.jpg"});
}

TEST(FolderHandle, OpensOnlyARealFolder) {
    TempDir root;
    const fs::path real = root.path() / "real";
    fs::create_directories(real);
    fs::create_directory_symlink(real, root.path() / "link");
    testsupport::writeFile(root.path() / "file", "x");
    struct Case {
        const char* name;
        std::string path;
        bool opens;
    } const cases[] = {
        {"a folder", real.string(), true},
        {"a folder, trailing slash", real.string() + "/", true},
        {"a link to a folder", (root.path() / "link").string(), false},
        {"a link, trailing slash", (root.path() / "link/").string(), false},
        {"a file", (root.path() / "file").string(), false},
        {"nothing", (root.path() / "missing").string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framestore::FolderHandle::open(c.path).isOpen(), c.opens);
    }
    // Moved, a handle stays usable; a closed one writes nothing.
    framestore::FolderHandle first = framestore::FolderHandle::open(real.string());
    framestore::FolderHandle second = std::move(first);
    EXPECT_FALSE(first.isOpen());  // NOLINT(bugprone-use-after-move): moved from on purpose
    EXPECT_TRUE(second.isOpen());
    EXPECT_FALSE(framestore::saveImageIn(first, "a.png", flatImage(2, 2, 1),
                                         framestore::defaultPngEncoder()));
}

}  // namespace
