#include "export/WebpExportPlan.h"

#include "framestore/FrameFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace exporting;
using Args = std::vector<std::string>;

TEST(WebpExportPlan, LoopCountText) {
    struct Case {
        const char* text;
        const char* argument;
    };
    const Case cases[] = {
        {"", "0"}, {"5 times", "5"}, {"  -2", "-2"}, {"99999999999", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<WebpFrame> frames{{"a.png", 100}};
        EXPECT_EQ(webpInvocation(frames, c.text, "/o", "").arguments[2], c.argument);
    }
}

TEST(WebpExportPlan, FrameDurationFollowsTheRecordingRate) {
    struct Case {
        std::uint64_t fps;
        std::int64_t ms;
    };
    const Case cases[] = {{30, 33}, {12, 83}, {5, 200}, {1, 1000},
                          {60, 17}, {3, 333}, {0, 100}, {5000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        EXPECT_EQ(webpFrameDurationMs(c.fps), c.ms);
    }
}

}  // namespace

namespace webp_invocation {

using namespace exporting;
using Args = std::vector<std::string>;

std::vector<std::uint64_t> numbers(std::uint64_t first, std::uint64_t count) {
    std::vector<std::uint64_t> list(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        list[i] = first + i;
    }
    return list;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> list;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        list.push_back(text.substr(from, end - from));
    }
    EXPECT_EQ(from, text.size()) << "the last argument ends its line";
    return list;
}

// The frame files of these numbers, each shown `durationMs`.
std::vector<WebpFrame> framesAt(const std::vector<std::uint64_t>& numbers,
                                std::uint64_t durationMs) {
    std::vector<WebpFrame> frames;
    for (std::uint64_t n : numbers) {
        frames.push_back({framestore::frameFileName(n), durationMs});
    }
    return frames;
}

TEST(WebpInvocation, FramesByNameInTheOutputFolderThroughAnArgumentFile) {
    // A folder with spaces and a leading dash: nothing of it reaches the argument file.
    const std::string folder = "/home/a b/-Kestrin";
    WebpInvocation run = webpInvocation(framesAt({12, 14}, 33), "3", folder, "/e x/args.txt");
    EXPECT_EQ(run.workingDirectory, folder);
    EXPECT_EQ(run.arguments, (Args{"/e x/args.txt"}));
    EXPECT_EQ(run.argumentFile, "/e x/args.txt");
    EXPECT_EQ(run.argumentFileText,
              "-v\n-loop\n3\n-d\n33\nframe00000012.png\nframe00000014.png\n-o\noutput.webp\n");

    // A relative place that starts with a dash would be read as an option.
    EXPECT_EQ(webpInvocation(framesAt({1}, 33), "0", folder, "-args.txt").arguments,
              (Args{"./-args.txt"}));
}

TEST(WebpInvocation, EachFrameKeepsItsOwnDuration) {
    // 60 fps: 17, 16, 17 ms, so that the durations add up to the clip's length.
    const std::vector<WebpFrame> frames{
        {"a.png", 17}, {"b.png", 16}, {"c.png", 17}, {"d.png", 17}, {"e.png", 16}};
    EXPECT_EQ(lines(webpInvocation(frames, "0", "/o", "/e/args.txt").argumentFileText),
              (Args{"-v", "-loop", "0", "-d", "17", "a.png", "-d", "16", "b.png", "-d", "17",
                    "c.png", "d.png", "-d", "16", "e.png", "-o", "output.webp"}));
}

TEST(WebpInvocation, AListBeyondTheArgumentFileGoesOnTheCommandLine) {
    struct Case {
        const char* name;
        std::uint64_t frames;
        bool inFile;
    };
    // Seven arguments besides the frames.
    const Case cases[] = {
        {"the most the file holds", kImg2webpArgumentFileLimit - 7, true},
        {"one more", kImg2webpArgumentFileLimit - 6, false},
        {"a recording of 32551 frames", 32551, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebpInvocation run =
            webpInvocation(framesAt(numbers(7, c.frames), 40), "0", "/o", "/e/args.txt");
        Args all = c.inFile ? lines(run.argumentFileText) : run.arguments;
        ASSERT_EQ(all.size(), c.frames + 7);
        EXPECT_EQ(Args(all.begin(), all.begin() + 5), (Args{"-v", "-loop", "0", "-d", "40"}));
        EXPECT_EQ(Args(all.end() - 2, all.end()), (Args{"-o", "output.webp"}));
        for (std::uint64_t i = 0; i < c.frames; ++i) {
            ASSERT_EQ(all[5 + i], framestore::frameFileName(7 + i)) << i;
        }
        if (c.inFile) {
            EXPECT_EQ(run.arguments, (Args{"/e/args.txt"}));
        } else {
            EXPECT_TRUE(run.argumentFile.empty());
            EXPECT_TRUE(run.argumentFileText.empty());
        }
        std::size_t commandLine = 0;
        for (const std::string& argument : run.arguments) {
            commandLine += argument.size() + 1 + sizeof(char*);
        }
        // Well inside the 2 MiB a default 8 MiB stack gives.
        EXPECT_LT(commandLine, 1024u * 1024u);
    }
}

}  // namespace webp_invocation
