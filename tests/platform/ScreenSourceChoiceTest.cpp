#include "platform/ScreenSourceChoice.h"

#include <gtest/gtest.h>

namespace {

using platform::ScreenSourceKind;

TEST(ScreenSourceChoice, PicksBySessionUnlessOneIsAskedFor) {
    struct Case {
        const char* name;
        platform::ScreenSourceFacts facts;
        ScreenSourceKind kind;
        platform::ScreenReason reason;
    };
    const platform::ScreenReason xwayland{"IDD_SCREEN_X11_XWAYLAND"};
    const platform::ScreenReason noConnection{"IDD_SCREEN_X11_NOT_CONNECTED", {":1"}};
    const Case cases[] = {
        {"X11 desktop", {"", true, {}, false}, ScreenSourceKind::X11, {}},
        {"X11 seen from a Wayland session", {"", true, {}, true}, ScreenSourceKind::X11, {}},
        {"Wayland session, XWayland only",
         {"", false, xwayland, true},
         ScreenSourceKind::Portal,
         {}},
        {"neither: X11's reason",
         {"", false, noConnection, false},
         ScreenSourceKind::None,
         noConnection},
        {"neither and no reason",
         {"", false, {}, false},
         ScreenSourceKind::None,
         {"IDD_SCREEN_NO_DESKTOP"}},
        {"portal asked on X11", {"portal", true, {}, false}, ScreenSourceKind::Portal, {}},
        {"x11 asked on Wayland", {"X11", false, xwayland, true}, ScreenSourceKind::X11, {}},
        {"none asked", {"none", true, {}, true}, ScreenSourceKind::None, {"IDD_SCREEN_SOURCE_OFF"}},
        {"unknown name",
         {"vnc", true, {}, true},
         ScreenSourceKind::None,
         {"IDD_SCREEN_SOURCE_UNKNOWN", {"vnc"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ScreenSourceChoice choice = platform::chooseScreenSource(c.facts);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.reason, c.reason) << choice.reason.key;
    }
}

TEST(ScreenSourceChoice, TheOptionWinsOverTheEnvironment) {
    struct Case {
        std::vector<std::string> arguments;
        const char* environment;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{}, "portal", "portal"},
        {{"--screen-source", "x11"}, "portal", "x11"},
        {{"--screen-source=none"}, "portal", "none"},
        {{"--screen-source=x11", "--screen-source", "portal"}, "", "portal"},
        {{"--screen-source"}, "x11", "x11"},  // no value: Qt's parser reports it
        {{"--", "--screen-source=none"}, "", ""},
        {{"--text-keys"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(platform::requestedScreenSource(c.arguments, c.environment), c.expected);
    }
}

}  // namespace

#include "platform/ScreenSourceLoader.h"

namespace {

// Turned off by name, start-up still hands the controller a source: one that grabs nothing and
// says why, so nothing has to test for a null pointer.
TEST(ScreenSourceLoader, NoneGivesASourceThatSaysWhy) {
    platform::ScreenSourceLoader loader("none");
    EXPECT_EQ(loader.choice().kind, ScreenSourceKind::None);
    std::unique_ptr<platform::ScreenSource> source = loader.load({});
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->unavailableReason().key, "IDD_SCREEN_SOURCE_OFF");
    EXPECT_EQ(source->availability(), platform::SourceAvailability::Unavailable);
    EXPECT_FALSE(source->availabilityCanChange());
    EXPECT_FALSE(source->listsWindows());
    EXPECT_TRUE(source->windowList().empty());
    EXPECT_TRUE(source->composedImage({1, 2}).isEmpty());
    EXPECT_EQ(source->changedInLastGrab(), std::nullopt);
}

}  // namespace
