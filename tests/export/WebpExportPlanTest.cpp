#include "export/WebpExportPlan.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using namespace exporting;
using Args = std::vector<std::string>;

auto existing(std::set<std::string> files) {
    return [files = std::move(files)](const std::string& path) { return files.count(path) > 0; };
}

TEST(WebpExportPlan, FramesUpToTheFirstMissingFile) {
    const std::string f12 = "/o/frame00000012.png", f13 = "/o/frame00000013.png",
                      f14 = "/o/frame00000014.png";
    struct Case {
        const char* name;
        std::set<std::string> files;
        Args frames;
    };
    const Case cases[] = {
        {"all present", {f12, f13, f14}, {f12, f13, f14}},
        {"13 missing", {f12, f14}, {f12}},
        {"last missing", {f12, f13}, {f12, f13}},
        {"first missing", {f13, f14}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Args expected{"-loop", "3", "-d", "33"};
        expected.insert(expected.end(), c.frames.begin(), c.frames.end());
        expected.insert(expected.end(), {"-o", "/o/output.webp"});
        EXPECT_EQ(webpArguments(12, 14, "3", 30, "/o", existing(c.files)), expected);
    }
    EXPECT_EQ(webpArguments(14, 12, "0", 30, "/o", existing({f12, f13, f14})),
              (Args{"-loop", "0", "-d", "33", "-o", "/o/output.webp"}));
}

TEST(WebpExportPlan, LoopCountText) {
    struct Case {
        const char* text;
        const char* argument;
    };
    const Case cases[] = {
        {"", "0"}, {"5 times", "5"}, {"  -2", "-2"}, {"99999999999", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(webpArguments(0, 2, c.text, 10, "/o", existing({}))[1], c.argument);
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
