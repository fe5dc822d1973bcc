#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>

#include "app/AppHarness.h"
#include "app/HelpTexts.h"
#include "app/Mnemonics.h"
#include "app/Translations.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "recording/RecordingModel.h"
#include "ui_MainWindow.h"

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

TEST(HelpLinks, APageThatCannotBeOpenedIsShownToBeCopied) {
    AppHarness harness;
    harness.dialogs.urlsOpen = false;
    harness.app().menuitemSubmitTicket->trigger();
    ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(harness.dialogs.alerts[0].message, "IDD_ERROR");
    EXPECT_EQ(harness.dialogs.alerts[0].informativeText,
              "IDD_LINK_NOT_OPENED (https://github.com/vantelo/vantelo/issues/new)");
    EXPECT_EQ(harness.dialogs.alerts[0].button, "IDD_CLOSE");
}

TEST(About, ShowsTheVersionTheLicenceAndEveryLibraryWithItsLicence) {
    AppHarness harness;
    harness.app().menuitemAbout->trigger();
    ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
    const QString text = harness.dialogs.alerts[0].informativeText;
    EXPECT_TRUE(text.contains(QStringLiteral("IDD_ABOUT_VERSION (" VANTELO_VERSION ")")));
    EXPECT_TRUE(text.contains(QStringLiteral("IDD_ABOUT_LICENCE")));
    EXPECT_TRUE(text.contains(QStringLiteral("https://vantelo.github.io/")));
    for (const char* library :
         {"Qt 6 (LGPL-3.0-only)", "libxcb (MIT)", "PipeWire (MIT)", "libpng (libpng-2.0)",
          "zstd (BSD-3-Clause)", "LZ4 (BSD-2-Clause)", "libimagequant 2 (GPL-3.0-or-later)",
          "libwebp, libwebpmux (BSD-3-Clause)", "libdeflate (MIT)", "zlib (Zlib)",
          "FFmpeg: libavcodec, libavformat, libavutil, libswscale "
          "(IDD_ABOUT_AS_BUILT_BY_DEBIAN (GPL-2.0-or-later))"}) {
        EXPECT_TRUE(text.contains(QLatin1String(library))) << library;
    }
    // The GIF encoder writes its files itself; giflib only reads them back in the tests.
    EXPECT_FALSE(text.contains(QLatin1String("giflib")));
    EXPECT_EQ(harness.dialogs.alerts[0].button, "IDD_CLOSE");
}

TEST(KeyboardShortcuts, ListEveryMenuShortcutInTheLanguagesKeyNames) {
    struct Case {
        const char* locale;
        const char* saveKeys;  // Export GIF's
    } cases[] = {{"en_US", "Ctrl+S"}, {"de_DE", "Strg+S"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        QTranslator own;
        QTranslator qt;
        ASSERT_TRUE(installInterfaceTranslation(*QCoreApplication::instance(), own));
        installQtTranslation(*QCoreApplication::instance(), qt);
        {
            AppHarness harness;
            AppDelegate& app = harness.app();
            app.window->ui().menuitemKeyboardShortcuts->trigger();
            ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
            const QString table = harness.dialogs.alerts[0].informativeText;
            int listed = 0;
            for (QAction* entry : app.window->menuBar()->actions()) {
                for (QAction* item : entry->menu()->actions()) {
                    if (item->shortcut().isEmpty()) {
                        continue;
                    }
                    ++listed;
                    // Every key of an item (Redo has two).
                    QStringList keys;
                    for (const QKeySequence& key : item->shortcuts()) {
                        keys << key.toString(QKeySequence::NativeText);
                    }
                    const QString row =
                        QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                            .arg((withoutMnemonic(entry->text()) + QStringLiteral(" ▸ ") +
                                  withoutMnemonic(item->text()))
                                     .toHtmlEscaped(),
                                 keys.join(QStringLiteral(", ")));
                    EXPECT_TRUE(table.contains(row)) << row.toStdString();
                }
            }
            EXPECT_GE(listed, 15);
            EXPECT_TRUE(table.contains(QLatin1String(c.saveKeys)));
            EXPECT_TRUE(table.contains(qtTrId("IDD_SHORTCUT_PLAY_PAUSE")));
            // The editor's keys.
            for (const QKeySequence& keys :
                 {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Z),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                  QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::Key_D)}) {
                const QString text = keys.toString(QKeySequence::NativeText);
                EXPECT_TRUE(table.contains(text)) << text.toStdString();
            }
        }
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&own);
    }
    QLocale::setDefault(QLocale::c());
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
