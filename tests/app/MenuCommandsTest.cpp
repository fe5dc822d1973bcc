#include <gtest/gtest.h>
#include <QAction>
#include <QSettings>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "recording/RecordingModel.h"

using testsupport::AppHarness;

namespace {

TEST(HelpLinks, OpenTheirPagesInTheBrowser) {
    AppHarness harness;
    auto& app = harness.app();
    const struct {
        QAction* item;
        const char* address;
    } cases[] = {
        {app.menuitemAppHomePage, "https://vantelo.github.io/"},
        {app.menuitemCompanyHomePage, "https://github.com/vantelo"},
        {app.menuitemPrivacyPolicy, "https://vantelo.github.io/privacy.html"},
        {app.menuitemSubmitTicket, "https://github.com/vantelo/vantelo/issues/new"},
        {app.menuitemHelp, "https://vantelo.github.io/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        harness.dialogs.openedUrls.clear();
        c.item->trigger();
        ASSERT_EQ(harness.dialogs.openedUrls.size(), 1u);
        EXPECT_EQ(harness.dialogs.openedUrls[0].toString(), c.address);
    }
}

TEST(HelpLinks, AddressesComeFromTheSettingsAndOnlyWebPagesOpen) {
    AppHarness harness;
    auto& app = harness.app();
    app.settings().setValue("Help/PrivacyPolicy", "https://example.org/privacy");
    app.settings().setValue("Help/SubmitTicket", "file:///etc/passwd");
    app.settings().setValue("Help/CompanyHomePage", "not a url at all ::");
    app.menuitemPrivacyPolicy->trigger();
    app.menuitemSubmitTicket->trigger();
    app.menuitemCompanyHomePage->trigger();
    ASSERT_EQ(harness.dialogs.openedUrls.size(), 1u);
    EXPECT_EQ(harness.dialogs.openedUrls[0].toString(), "https://example.org/privacy");
}

TEST(MenuCommands, TabItemsAreNeverDisabledAndHaveShortcuts) {
    AppHarness harness;
    auto& app = harness.app();
    app.recordingModel().set_recordState(
        recording::RecordStateMachine(recording::RecordStatus::Recording));
    for (QAction* item : {app.menuitemTabRecord, app.menuitemTabCut, app.menuitemTabGIF}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FALSE(item->shortcut().isEmpty());
    }
    app.menuitemTabCut->trigger();
    app.menuitemTabGIF->trigger();
    EXPECT_EQ(app.tabviewMain->currentIndex(), 0);
}

}  // namespace
