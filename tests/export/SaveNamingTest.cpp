#include <gtest/gtest.h>
#include <QDateTime>
#include <QTimeZone>

#include "export/ExportHarness.h"
#include "export/SaveNaming.h"

namespace {

using namespace testsupport;

TEST(SaveNaming, DateAndTimeWithoutColonsAndTheImagesExtension) {
    struct Case {
        QDateTime at;
        const char* extension;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 18), QTime(21, 30, 5)), "gif",
         "Vantelo 2026-12-18 21-30-05.gif"},
        {QDateTime(QDate(2027, 1, 2), QTime(7, 4, 0)), "webp", "Vantelo 2027-01-02 07-04-00.webp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            exporting::suggestedSaveName(c.at, QString::fromLatin1(c.extension)).toStdString(),
            c.name);
    }
}

TEST(SaveNaming, TheSuccessAlertOpensTheSavedImagesFolderWhenAsked) {
    struct Case {
        const char* name;
        std::deque<bool> answers;
        bool opened;
        // The desktop has a file manager to open the folder with.
        bool folderOpens = true;
    } cases[] = {{"Open Folder", {true}, true},
                 {"Close", {false}, false},
                 {"Open Folder without a file manager", {true}, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportHarness h;
        h.writeFrames(0, 3);
        h.select(0, 3);
        h.tools.push(writesWebp());
        const std::filesystem::path folder = h.harness.root / "saved here";
        std::filesystem::create_directories(folder);
        h.harness.dialogs.savePanelAnswers.push_back(
            QString::fromStdString((folder / "a.webp").string()));
        h.harness.dialogs.askAnswers = c.answers;
        h.harness.dialogs.urlsOpen = c.folderOpens;
        h.app().Generate_WebP(nullptr);
        waitForExportEnd(h.app());
        ASSERT_TRUE(std::filesystem::exists(folder / "a.webp"));
        // A folder that cannot be opened says so, and which folder it is.
        ASSERT_EQ(h.harness.dialogs.alerts.size(), c.folderOpens ? 1u : 2u);
        if (!c.folderOpens) {
            EXPECT_EQ(h.harness.dialogs.alerts[1].message, "IDD_ERROR");
            EXPECT_EQ(h.harness.dialogs.alerts[1].informativeText,
                      "IDD_FOLDER_NOT_OPENED (" + QString::fromStdString(folder.string()) + ")");
        }
        if (c.opened) {
            ASSERT_EQ(h.harness.dialogs.openedUrls.size(), 1u);
            EXPECT_EQ(h.harness.dialogs.openedUrls[0],
                      QUrl::fromLocalFile(QString::fromStdString(folder.string())));
        } else {
            EXPECT_TRUE(h.harness.dialogs.openedUrls.empty());
        }
    }
}

}  // namespace
