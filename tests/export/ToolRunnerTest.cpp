#include "export/ToolRunner.h"

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "export/OutputTail.h"

namespace {

using namespace exporting;

TEST(ToolRunner, StartFailuresAreClassifiedAndWorded) {
    struct Case {
        const char* name;
        int errorNumber;
        StartFailure failure;
        const char* textKey;
    };
    const Case cases[] = {
        {"no such file", ENOENT, StartFailure::NotFound, "IDD_TOOL_NOT_FOUND"},
        {"a folder on the way is a file", ENOTDIR, StartFailure::NotFound, "IDD_TOOL_NOT_FOUND"},
        {"no execute permission", EACCES, StartFailure::NotExecutable, "IDD_TOOL_NOT_EXECUTABLE"},
        {"not a program", ENOEXEC, StartFailure::NotExecutable, "IDD_TOOL_NOT_EXECUTABLE"},
        {"argument list too long", E2BIG, StartFailure::ArgumentListTooLong,
         "IDD_TOOL_ARGUMENTS_TOO_LONG"},
        {"out of memory", ENOMEM, StartFailure::Other, "IDD_TOOL_NOT_STARTED"},
        {"unknown", 0, StartFailure::Other, "IDD_TOOL_NOT_STARTED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classifyStartFailure(c.errorNumber), c.failure);
        EXPECT_STREQ(startFailureTextKey(c.failure), c.textKey);
    }
}

TEST(OutputTail, KeepsTheLastLinesWithinItsBounds) {
    struct Case {
        const char* name;
        std::size_t maxLines;
        std::size_t maxBytes;
        std::vector<std::string> chunks;
        std::string kept;
    };
    const Case cases[] = {
        {"small output is kept whole", 4, 100, {"a\n", "b\n"}, "a\nb\n"},
        {"only the last lines", 2, 100, {"1\n2\n", "3\n4\n"}, "3\n4\n"},
        {"an unfinished last line counts", 2, 100, {"1\n2\n3"}, "2\n3"},
        {"a line split over chunks", 1, 100, {"first\nsec", "ond\n"}, "second\n"},
        {"carriage returns end lines", 2, 100, {"err 1\nframe=1\rframe=2\r"}, "frame=1\rframe=2\r"},
        {"bytes bound a huge line", 4, 5, {"abcdefghij"}, "fghij"},
        {"bytes bound across chunks", 10, 6, {"1234\n", "5678\n"}, "\n5678\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputTail tail(c.maxLines, c.maxBytes);
        std::size_t total = 0;
        for (const std::string& chunk : c.chunks) {
            tail.append(chunk);
            total += chunk.size();
        }
        EXPECT_EQ(tail.text(), c.kept);
        EXPECT_EQ(tail.dropped() + tail.text().size(), total);
    }
}

TEST(OutputTail, LastLinesOfAText) {
    EXPECT_EQ(lastLines("a\nb\nc\n", 2), "b\nc\n");
    EXPECT_EQ(lastLines("a\nb\nc", 1), "c");
    EXPECT_EQ(lastLines("a\nb", 5), "a\nb");
    EXPECT_EQ(lastLines("a\nb", 0), "");
}

}  // namespace
