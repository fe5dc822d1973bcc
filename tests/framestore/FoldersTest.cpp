#include <sys/resource.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::writeFile;

TEST(EnsureFolderExists, CreatesMissingFoldersAndAcceptsAnyExistingEntry) {
    TempDir root;
    writeFile(root / "file", "x");
    fs::create_directories(root / "existing");
    fs::create_symlink(root / "existing", root / "link-to-folder");
    fs::create_symlink(root / "nowhere", root / "dangling");
    struct Case {
        const char* name;
        bool present;
        bool folderAfter;
    };
    const Case cases[] = {
        {"a/b/c", true, true},          {"existing", true, true},
        {"link-to-folder", true, true}, {"file", true, false},  // counts as present, left as a file
        {"file/sub", false, false},     {"dangling", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path path = root / c.name;
        EXPECT_EQ(framestore::ensureFolderExists(path.string()), c.present);
        EXPECT_EQ(fs::is_directory(path), c.folderAfter);
    }
    EXPECT_EQ(testsupport::readFile(root / "file"), "x");
    EXPECT_TRUE(fs::is_symlink(root / "dangling"));
}

class Emptying : public ::testing::Test {
  protected:
    std::vector<std::string> empty(const fs::path& folder) {
        std::vector<std::string> lines;
        framestore::removeAllContentInFolder(
            folder.string(), [&](const std::string& line) { lines.push_back(line); });
        return lines;
    }
    TempDir root;
};

TEST_F(Emptying, RemovesFilesAndNestedFoldersAndKeepsTheFolder) {
    fs::path folder = root / "Kestrin";
    for (const char* name :
         {"frame00000000.png", "a/b/c/deep.txt", "a/b/file", "a/other", ".hidden"}) {
        writeFile(folder / name, "x");
    }
    fs::create_directories(folder / "empty/nested");
    EXPECT_TRUE(empty(folder).empty());
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Emptying, MissingEmptyOrNonFolderPathLogsNothing) {
    fs::create_directories(root / "empty");
    writeFile(root / "file", "x");
    for (const char* name : {"missing", "empty", "file"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(empty(root / name).empty());
    }
    EXPECT_TRUE(fs::is_directory(root / "empty"));
    EXPECT_EQ(testsupport::readFile(root / "file"), "x");
}

TEST_F(Emptying, LinksInsideAreRemovedAndWhatTheyPointToIsKept) {
    fs::path folder = root / "Kestrin";
    fs::path outside = root / "outside";
    writeFile(outside / "keep.txt", "keep");
    writeFile(outside / "sub/keep.txt", "keep");
    writeFile(root / "outside-file", "keep");
    fs::create_directories(folder / "sub");
    fs::create_directory_symlink(outside, folder / "link-to-folder");
    fs::create_directory_symlink(outside, folder / "sub/link-to-folder");
    fs::create_symlink(root / "outside-file", folder / "link-to-file");
    fs::create_symlink(root / "nowhere", folder / "dangling");
    EXPECT_TRUE(empty(folder).empty());
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(testsupport::readFile(outside / "keep.txt"), "keep");
    EXPECT_EQ(testsupport::readFile(outside / "sub/keep.txt"), "keep");
    EXPECT_EQ(testsupport::readFile(root / "outside-file"), "keep");
}

// Kestrin -> ~/Pictures/holiday: not a photo or subfolder of the target goes, and the log says
// why. Written with a trailing separator too, as the folder paths may be.
TEST_F(Emptying, AFolderThatIsALinkIsNotEmptiedThroughIt) {
    writeFile(root / "holiday/beach.jpg", "photo");
    writeFile(root / "holiday/day two/dunes.jpg", "photo");
    fs::create_directory_symlink(root / "holiday", root / "Kestrin");
    for (const std::string& path :
         {(root / "Kestrin").string(), (root / "Kestrin").string() + "/"}) {
        SCOPED_TRACE(path);
        const std::vector<std::string> logged = empty(path);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("oops: not emptied, a symbolic link"), std::string::npos);
        EXPECT_TRUE(fs::is_symlink(root / "Kestrin"));
        EXPECT_EQ(testsupport::readFile(root / "holiday/beach.jpg"), "photo");
        EXPECT_EQ(testsupport::readFile(root / "holiday/day two/dunes.jpg"), "photo");
    }
}

TEST(WorkingFolderState, TellsAFolderFromALinkAFileAndNothing) {
    testsupport::TempDir dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "real/inside");
    writeFile(root / "file", "x");
    fs::create_directory_symlink(root / "real", root / "link-to-folder");
    fs::create_symlink(root / "file", root / "link-to-file");
    fs::create_symlink(root / "nowhere", root / "dangling");
    fs::create_directory_symlink(root / "real", root / "documents-elsewhere");
    ::mkfifo((root / "fifo").c_str(), 0600);
    using framestore::FolderState;
    const struct Case {
        std::string path;
        FolderState state;
    } cases[] = {
        {"real", FolderState::Folder},
        {"real/", FolderState::Folder},
        {"missing", FolderState::Missing},
        {"file", FolderState::NotAFolder},
        {"fifo", FolderState::NotAFolder},
        {"link-to-folder", FolderState::Link},
        {"link-to-folder/", FolderState::Link},
        {"link-to-file", FolderState::Link},
        {"dangling", FolderState::Link},
        // A link above the working folder (the documents folder on another disk) is followed.
        {"documents-elsewhere/inside", FolderState::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(framestore::workingFolderState((root / c.path).string()), c.state);
    }
}

// Lowers the open-file limit so that only `spare` more descriptors can be opened: the one
// failure a test run as root can rely on.
class OpenFileLimit {
  public:
    explicit OpenFileLimit(int spare) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        std::set<int> open = openDescriptors();
        rlimit lowered = saved_;
        lowered.rlim_cur = 0;
        for (int free = 0; free < spare; ++lowered.rlim_cur) {
            free += open.count(static_cast<int>(lowered.rlim_cur)) ? 0 : 1;
        }
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

  private:
    static std::set<int> openDescriptors() {
        std::set<int> open;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            open.insert(std::stoi(entry.path().filename().string()));
        }
        return open;
    }
    rlimit saved_{};
};

TEST_F(Emptying, AFailedRemovalIsLoggedOnceAndTheRestIsStillRemoved) {
    fs::path folder = root / "Kestrin";
    fs::path deep = folder / "deep";
    for (int level = 0; level < 40; ++level) {
        deep /= "d";
    }
    writeFile(deep / "bottom.txt", "x");
    writeFile(folder / "frame00000000.png", "x");
    writeFile(folder / "sub/frame.png", "x");
    std::vector<std::string> lines;
    {
        OpenFileLimit limit(6);
        lines = empty(folder);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("oops: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find((folder / "deep/d").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Too many open files"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(folder / "frame00000000.png"));
    EXPECT_FALSE(fs::exists(folder / "sub"));
    EXPECT_TRUE(fs::exists(folder / "deep"));

    EXPECT_TRUE(empty(folder).empty());  // with the limit back, the rest goes too
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
