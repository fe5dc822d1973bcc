#include "platform/ScreenSourceChoice.h"

#include <gtest/gtest.h>

namespace {

using platform::ScreenSourceKind;

TEST(ScreenSourceChoice, PicksBySessionUnlessOneIsAskedFor) {
    struct Case {
        const char* name;
        platform::ScreenSourceFacts facts;
        ScreenSourceKind kind;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"X11 desktop", {"", true, "", false}, ScreenSourceKind::X11, ""},
        {"X11 seen from a Wayland session", {"", true, "", true}, ScreenSourceKind::X11, ""},
        {"Wayland session, XWayland only",
         {"", false, "XWayland", true},
         ScreenSourceKind::Portal,
         ""},
        {"neither: X11's reason",
         {"", false, "cannot connect", false},
         ScreenSourceKind::None,
         "cannot connect"},
        {"neither and no reason", {"", false, "", false}, ScreenSourceKind::None, "no desktop"},
        {"portal asked on X11", {"portal", true, "", false}, ScreenSourceKind::Portal, ""},
        {"x11 asked on Wayland", {"X11", false, "XWayland", true}, ScreenSourceKind::X11, ""},
        {"none asked", {"none", true, "", true}, ScreenSourceKind::None, "turned off"},
        {"unknown name", {"vnc", true, "", true}, ScreenSourceKind::None, "\"vnc\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ScreenSourceChoice choice = platform::chooseScreenSource(c.facts);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
        EXPECT_EQ(choice.reason.empty(), c.kind != ScreenSourceKind::None);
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
    EXPECT_NE(source->unavailableReason().find("turned off"), std::string::npos);
    EXPECT_EQ(source->availability(), platform::SourceAvailability::Unavailable);
    EXPECT_FALSE(source->availabilityCanChange());
    EXPECT_FALSE(source->listsWindows());
    EXPECT_TRUE(source->windowList().empty());
    EXPECT_TRUE(source->composedImage({1, 2}).isEmpty());
    EXPECT_EQ(source->changedInLastGrab(), std::nullopt);
}

}  // namespace
