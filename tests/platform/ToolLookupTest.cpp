#include "platform/desktop/ToolLookup.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

void makeTool(const std::filesystem::path& path, bool executable = true) {
    testsupport::writeFile(path, "#!/bin/sh\n");
    chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(ToolLookup, BundledToolWinsOverPath) {
    TempDir root;
    makeTool(root / "libexec/vantelo/ffmpeg");
    makeTool(root / "usr/bin/ffmpeg");
    std::filesystem::create_directories(root / "bin");
    auto found = platform::findTool("ffmpeg", (root / "bin").string(), (root / "usr/bin").string());
    EXPECT_EQ(found, (root / "libexec/vantelo/ffmpeg").string());
}

TEST(ToolLookup, FallsBackToTheFirstExecutableOnPath) {
    TempDir root;
    makeTool(root / "a/img2webp", /*executable=*/false);
    makeTool(root / "b/img2webp");
    makeTool(root / "c/img2webp");
    std::string path =
        (root / "a").string() + ":" + (root / "b").string() + ":" + (root / "c").string();
    EXPECT_EQ(platform::findTool("img2webp", (root / "bin").string(), path),
              (root / "b/img2webp").string());
}

TEST(ToolLookup, MissingToolRelativePathEntriesAndNamesWithSlashesGiveNothing) {
    TempDir root;
    makeTool(root / "tool");
    EXPECT_EQ(platform::findTool("absent", root.str(), root.str()), "");
    EXPECT_EQ(platform::findTool("tool", "", "relative:"), "");
    EXPECT_EQ(platform::findTool("../tool", root.str(), root.str()), "");
    EXPECT_EQ(platform::findTool("", root.str(), root.str()), "");
}

}  // namespace
