#include "platform/wayland/PortalRequests.h"

#include <gtest/gtest.h>

namespace {

namespace portal = platform::portal;

TEST(PortalRequests, RequestPathFollowsTheSendersUniqueName) {
    EXPECT_EQ(portal::requestPath(":1.42", "vantelo3"),
              "/org/freedesktop/portal/desktop/request/1_42/vantelo3");
    EXPECT_EQ(portal::requestPath(":1.2.3", "t"),
              "/org/freedesktop/portal/desktop/request/1_2_3/t");
}

TEST(PortalRequests, SourceTypesAskForWindowsOnlyWhereOffered) {
    EXPECT_EQ(portal::sourceTypesToAsk(0), portal::kMonitorSource);
    EXPECT_EQ(portal::sourceTypesToAsk(1), portal::kMonitorSource);
    EXPECT_EQ(portal::sourceTypesToAsk(1 | 2 | 4), portal::kMonitorSource | portal::kWindowSource);
}

TEST(PortalRequests, CursorModeFollowsTheSettingWhereOffered) {
    struct Case {
        std::uint32_t available;
        bool recordPointer;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {3, true, portal::kCursorEmbedded},
        {3, false, portal::kCursorHidden},
        {7, true, portal::kCursorEmbedded},
        {1, true, portal::kCursorHidden},
        {2, false, portal::kCursorEmbedded},
        {4, true, 0},
        {0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "available " << c.available << " pointer " << c.recordPointer);
        EXPECT_EQ(portal::cursorModeToAsk(c.available, c.recordPointer), c.expected);
    }
}

// Response 0 is success, 1 the user saying no, anything else a failure of that step; calls the
// portal does not answer tell a missing portal apart from one that failed.
TEST(PortalRequests, ProblemsSayWhatWentWrong) {
    EXPECT_TRUE(portal::responseProblem(portal::Step::Start, 0).empty());
    EXPECT_EQ(portal::responseProblem(portal::Step::Start, 1).key, "IDD_SCREEN_PORTAL_DECLINED");
    EXPECT_EQ(portal::responseProblem(portal::Step::SelectSources, 2).key,
              "IDD_SCREEN_PORTAL_CHOOSE_FAILED");
    for (const char* missing : {"org.freedesktop.DBus.Error.ServiceUnknown",
                                "org.freedesktop.DBus.Error.UnknownInterface",
                                "org.freedesktop.DBus.Error.UnknownMethod"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(portal::callProblem(portal::Step::CreateSession, missing, "x"),
                  platform::ScreenReason{"IDD_SCREEN_NO_PORTAL"});
    }
    const platform::ScreenReason failed =
        portal::callProblem(portal::Step::OpenRemote, "org.freedesktop.DBus.Error.Failed", "boom");
    EXPECT_EQ(failed.key, "IDD_SCREEN_PORTAL_STREAM_FAILED");
    EXPECT_EQ(failed.systemMessage, "boom");
}

}  // namespace
