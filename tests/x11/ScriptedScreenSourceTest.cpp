#include "support/ScriptedScreenSource.h"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::ScriptedScreenSource;
using platform::WindowInfo;

Image solid(int width, int height) {
    return Image::fromBgra(width, height, width * 4,
                           std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0xff));
}

TEST(ScriptedScreenSource, HandsOutItsScriptThenRepeatsTheLastAnswerAndRecordsCalls) {
    ScriptedScreenSource source({800, 600});
    EXPECT_TRUE(source.windowList().empty());
    EXPECT_TRUE(source.composedImage({}).isEmpty());

    const WindowInfo a{.number = 1, .ownerName = "A"};
    const WindowInfo b{.number = 2, .ownerName = "B"};
    source.queueWindowList({a, b});
    source.queueWindowList({b});
    const Image first = solid(2, 2);
    const Image second = solid(4, 4);
    source.queueImage(first);
    source.queueImage(second);

    EXPECT_EQ(source.windowList(), (std::vector<WindowInfo>{a, b}));
    EXPECT_EQ(source.windowList(), (std::vector<WindowInfo>{b}));
    EXPECT_EQ(source.windowList(), (std::vector<WindowInfo>{b}));
    EXPECT_EQ(source.windowListCalls(), 4);

    EXPECT_TRUE(source.composedImage({2, 1}).sharesPixelsWith(first));
    EXPECT_TRUE(source.composedImage({1}).sharesPixelsWith(second));
    EXPECT_TRUE(source.composedImage({}).sharesPixelsWith(second));
    EXPECT_EQ(source.composedRequests(),
              (std::vector<std::vector<std::uint64_t>>{{}, {2, 1}, {1}, {}}));

    EXPECT_EQ(source.screenSize(), (platform::SizeF{800, 600}));
    EXPECT_TRUE(source.unavailableReason().empty());
    source.setUnavailableReason({"IDD_SCREEN_NO_DESKTOP"});
    EXPECT_EQ(source.unavailableReason().key, "IDD_SCREEN_NO_DESKTOP");
}

}  // namespace
