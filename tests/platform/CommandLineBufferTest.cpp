#include "platform/desktop/CommandLineBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CommandLineBuffer;

constexpr std::size_t kLimit = 4096;

// "text" for a line taken, "<too long>" for one dropped.
std::vector<std::string> linesOf(const std::vector<std::string>& chunks) {
    CommandLineBuffer buffer(kLimit);
    std::vector<std::string> lines;
    for (const std::string& chunk : chunks) {
        for (const CommandLineBuffer::Line& line : buffer.take(chunk)) {
            lines.push_back(line.tooLong ? "<too long>" : line.text);
        }
    }
    return lines;
}

TEST(CommandLineBuffer, ALineTooLongIsDroppedWholeUpToItsEnd) {
    const std::string longest(kLimit - 1, 'x');
    const std::string tooLong(kLimit, 'x');
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    } cases[] = {
        {"one command", {"record\n"}, {"record"}},
        {"two in one read", {"activate\nrecord\n"}, {"activate", "record"}},
        {"split across reads", {"rec", "ord\nsto", "p\n"}, {"record", "stop"}},
        {"no line end yet", {"record"}, {}},
        {"the longest line taken", {longest + "\nrecord\n"}, {longest, "record"}},
        // Its tail is not a command of its own.
        {"4095 bytes then record on the same line", {longest + "record\n"}, {"<too long>"}},
        {"too long, then a command", {tooLong + "\nrecord\n"}, {"<too long>", "record"}},
        {"too long across reads",
         {tooLong.substr(0, 3000), tooLong.substr(3000) + "record", "\nstop\n"},
         {"<too long>", "stop"}},
        {"an empty line", {"\n"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.chunks), c.lines);
    }
}

TEST(CommandLineBuffer, HoldsNoMoreThanTheLimitOfALineWithoutEnd) {
    CommandLineBuffer buffer(kLimit);
    const std::string megabyte(1 << 20, 'x');
    EXPECT_TRUE(buffer.take(megabyte).empty());
    EXPECT_EQ(buffer.pendingBytes(), 0u);
    EXPECT_TRUE(buffer.take(megabyte).empty());
    const std::vector<CommandLineBuffer::Line> lines = buffer.take("\nrecord\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].tooLong);
    EXPECT_EQ(lines[1].text, "record");
    EXPECT_FALSE(lines[1].tooLong);
}

}  // namespace
