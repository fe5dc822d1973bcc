#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <filesystem>
#include <string>

#include "app/AppHarness.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/ExitRescue.h"
#include "recording/RecordingModel.h"
#include "region/CaptureChoice.h"
#include "region/CaptureModeController.h"
#include "region/ui/Window_Transparent_Region.h"
#include "support/Wait.h"
#include "trim/Timeline.h"

namespace fs = std::filesystem;
using testsupport::AppHarness;

namespace {

TEST(Startup, CreatesMissingFoldersAndEmptiesExistingOnes) {
    AppHarness harness({.launch = false});
    auto docs = harness.documents();
    testsupport::writeFile(docs / "Kestrin/frame00000000.png", "old");
    testsupport::writeFile(docs / "Kestrin/nested/deeper/file.txt", "old");
    testsupport::writeFile(docs / "KestrinPallete/palette.png", "old");
    testsupport::writeFile(harness.root / "outside/keep.txt", "keep");
    fs::create_directory_symlink(harness.root / "outside", docs / "Kestrin/link-to-outside");

    harness.launch();

    EXPECT_FALSE(harness.exitStatus.has_value());
    EXPECT_TRUE(harness.dialogs.alerts.empty());
    for (const char* name : {"Kestrin", "KestrinExport", "KestrinPallete"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_directory(docs / name));
        EXPECT_TRUE(fs::is_empty(docs / name));
    }
    EXPECT_EQ(testsupport::readFile(harness.root / "outside/keep.txt"), "keep");
    auto& app = harness.app();
    EXPECT_EQ(app.s_Output_Folder.toStdString(), (docs / "Kestrin").string());
    EXPECT_EQ(app.s_Export_Folder.toStdString(), (docs / "KestrinExport").string());
    EXPECT_EQ(app.s_Pallete_Folder.toStdString(), (docs / "KestrinPallete").string());
}

// A dangling link at a folder's path makes its creation fail even for root.
TEST(Startup, AFolderThatCannotBeCreatedEndsTheAppWithItsOwnAlert) {
    struct Case {
        const char* failing;
        const char* text;
        std::vector<const char*> created;
        std::vector<const char*> notCreated;
    } cases[] = {
        {"Kestrin", "IDD_STARTUP_FOLDER_FAILED (0008)", {}, {"KestrinExport", "KestrinPallete"}},
        {"KestrinExport", "IDD_STARTUP_FOLDER_FAILED (0009)", {"Kestrin"}, {"KestrinPallete"}},
        {"KestrinPallete", "IDD_STARTUP_FOLDER_FAILED (0010)", {"Kestrin", "KestrinExport"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        AppHarness harness({.launch = false});
        fs::create_directories(harness.documents());
        fs::create_symlink(harness.root / "missing/target", harness.documents() / c.failing);

        harness.launch();

        ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
        EXPECT_EQ(harness.dialogs.alerts[0].message, "IDD_ERROR");
        EXPECT_EQ(harness.dialogs.alerts[0].informativeText, c.text);
        EXPECT_EQ(harness.dialogs.alerts[0].button, "IDD_CLOSE");
        EXPECT_EQ(harness.exitStatus, 0);
        for (const char* name : c.created) {
            EXPECT_TRUE(fs::is_directory(harness.documents() / name)) << name;
        }
        for (const char* name : c.notCreated) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(harness.documents() / name))) << name;
        }
        // Nothing after the folders ran: no window, no timers.
        EXPECT_FALSE(harness.app().window->isVisible());
        EXPECT_FALSE(harness.app().timerVideoRefresh->isActive());
        EXPECT_EQ(harness.app().comboGIFFPS->count(), 0);
    }
}

// A file or a link where a working folder belongs is reported with that folder's alert before
// anything is emptied; the file, the link and what the link points to are kept.
TEST(Startup, AFileOrALinkWhereAFolderBelongsEndsTheAppWithItsAlertAndKeepsIt) {
    struct Case {
        const char* name;
        const char* text;
        bool link;
    } cases[] = {
        {"Kestrin", "IDD_STARTUP_FOLDER_FAILED (0008)", false},
        {"KestrinExport", "IDD_STARTUP_FOLDER_FAILED (0009)", false},
        {"Kestrin", "IDD_STARTUP_FOLDER_FAILED (0008)", true},
        {"KestrinPallete", "IDD_STARTUP_FOLDER_FAILED (0010)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.link ? " link" : " file"));
        AppHarness harness({.launch = false});
        const fs::path target = harness.root / "holiday";
        fs::create_directories(target / "album");
        testsupport::writeFile(target / "photo.png", "photo");
        fs::create_directories(harness.documents());
        if (c.link) {
            fs::create_directory_symlink(target, harness.documents() / c.name);
        } else {
            testsupport::writeFile(harness.documents() / c.name, "not a folder");
        }

        harness.launch();

        ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
        EXPECT_EQ(harness.dialogs.alerts[0].informativeText, c.text);
        EXPECT_EQ(harness.exitStatus, 0);
        EXPECT_EQ(testsupport::readFile(target / "photo.png"), "photo");
        EXPECT_TRUE(fs::is_directory(target / "album"));
        if (c.link) {
            EXPECT_TRUE(fs::is_symlink(harness.documents() / c.name));
        } else {
            EXPECT_EQ(testsupport::readFile(harness.documents() / c.name), "not a folder");
        }
        EXPECT_FALSE(harness.app().window->isVisible());
    }
}

// Frames kept when the display's connection broke are told at the next start, once, and are
// never emptied.
TEST(Startup, FramesKeptWhenTheDisplayBrokeAreToldOnceAndKept) {
    AppHarness harness({.launch = false});
    const std::string output = (harness.documents() / "Kestrin").string();
    const std::string kept = recording::keptRecordingFolder(output, "20261219-003000");
    fs::create_directories(kept);
    testsupport::writeFile(fs::path(kept) / "frame00000000.png", "frame");
    ASSERT_TRUE(recording::markKeptRecording(kept, 12));

    harness.launch();

    ASSERT_EQ(harness.dialogs.alerts.size(), 1u);
    EXPECT_EQ(harness.dialogs.alerts[0].informativeText,
              filledInText(qtTrId("IDD_RECORDING_KEPT"), {"12", QString::fromStdString(kept)}));
    EXPECT_FALSE(harness.exitStatus.has_value());
    EXPECT_EQ(testsupport::readFile(fs::path(kept) / "frame00000000.png"), "frame");
    EXPECT_TRUE(recording::keptRecordingsToTell(output).empty());
}

TEST(Startup, InitialStateOfTheModelAndControls) {
    AppHarness harness;
    auto& app = harness.app();
    EXPECT_EQ(app.s_App_Name, "Vantelo");
    EXPECT_EQ(app.captureChoice().u_FPS(), 5u);
    EXPECT_EQ(app.listOptions, 1u);
    EXPECT_EQ(app.imageOptions, 0u);
    EXPECT_TRUE(std::isinf(app.imageBounds.width));
    EXPECT_EQ(app.m_RecordStatus(), 0u);
    EXPECT_EQ(app.m_PlayStatus(), 0u);
    EXPECT_EQ(app.timeline().f_Cut_Percent_Menor(), 0.0f);
    EXPECT_EQ(app.timeline().f_Cut_Percent_Maior(), 100.0f);
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 0);
    EXPECT_EQ(app.captureChoice().rect_Screen_Region(), app.recordingModel().frame_Screen());
    EXPECT_GT(app.recordingModel().frame_Screen().width, 0.0);
    EXPECT_EQ(app.recordingModel().size_Screen(), app.recordingModel().frame_Screen().size());
    EXPECT_TRUE(app.recordingModel().imgScreenCapture().isEmpty());
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
    EXPECT_EQ(app.window->windowTitle(), "Vantelo");
    EXPECT_TRUE(app.window->isVisible());
    EXPECT_EQ(app.tabviewMain->currentIndex(), 0);

    ASSERT_EQ(app.comboGIFFPS->count(), 60);
    EXPECT_EQ(app.comboGIFFPS->itemText(0), "1");
    EXPECT_EQ(app.comboGIFFPS->itemText(59), "60");
    EXPECT_EQ(app.comboGIFFPS->currentIndex(), 4);
    EXPECT_EQ(app.comboGIFFPS->currentText(), "5");

    EXPECT_TRUE(app.timerdebug1Second->isActive());
    EXPECT_EQ(app.timerdebug1Second->interval(), std::chrono::seconds(1));
    EXPECT_TRUE(app.timerVideoRefresh->isActive());
    EXPECT_EQ(app.timerVideoRefresh->interval().count(),
              std::llround(static_cast<double>(1.0f / 5.0f) * 1e9));
    EXPECT_FALSE(app.timerPlayRefresh->isActive());
}

TEST(Startup, RecordControlsAndTheirMenuTwinsStartInTheStoppedState) {
    AppHarness harness;
    auto& app = harness.app();
    struct Case {
        QPushButton* button;
        QAction* twin;
        bool enabled;
    } cases[] = {
        {app.btnRecordFullScreen, app.menuitemActionRecordFullScreen, true},
        {app.btnRecordRegion, app.menuitemActionRecordRegion, true},
        {app.btnRecordRecord, app.menuitemActionRecordRecord, true},
        {app.btnRecordPause, app.menuitemActionRecordPause, false},
        {app.btnRecordStop, app.menuitemActionRecordStop, false},
        {app.btnRecordFPS, app.menuitemActionRecordFPS, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twin->objectName().toStdString());
        EXPECT_EQ(c.button->isEnabled(), c.enabled);
        EXPECT_EQ(c.twin->isEnabled(), c.enabled);
    }
    EXPECT_TRUE(app.submenuitemRecord->isEnabled());
    EXPECT_FALSE(app.submenuitemCut->isEnabled());
    EXPECT_FALSE(app.submenuitemGIF->isEnabled());
    EXPECT_TRUE(app.menuitemTabCut->isEnabled());
}

TEST(Startup, HowToFlagIsReadOrStoredAsOne) {
    struct Case {
        const char* stored;  // nullptr: no value stored
        std::int64_t flag;
        const char* afterwards;
    } cases[] = {
        {nullptr, 1, "1"}, {"", 1, "1"},      {"0", 0, "0"},
        {"1", 1, "1"},     {"abc", 0, "abc"}, {"2", 2, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        AppHarness harness({.launch = false});
        if (c.stored) {
            QSettings settings(QString::fromStdString((harness.root / "settings.ini").string()),
                               QSettings::IniFormat);
            settings.setValue("Brellac_Tamsel_b_Show_Select_Region_How_To", c.stored);
        }
        harness.launch();
        EXPECT_EQ(harness.app().captureChoice().b_Show_Select_Region_How_To(), c.flag);
        QSettings settings(QString::fromStdString((harness.root / "settings.ini").string()),
                           QSettings::IniFormat);
        EXPECT_EQ(settings.value("Brellac_Tamsel_b_Show_Select_Region_How_To").toString(),
                  c.afterwards);
    }
}

TEST(Startup, ToolPathsComeFromTheBundleThenThePath) {
    AppHarness harness({.launch = false});
    auto bundled = harness.root / "libexec/vantelo/ffmpeg";
    testsupport::writeFile(bundled, "#!/bin/sh\n");
    fs::permissions(bundled, fs::perms::owner_all);
    fs::create_directories(harness.root / "bin");
    harness.launch();
    EXPECT_EQ(harness.app().sffmpegPath.toStdString(), bundled.string());
    // img2webp is not bundled here; it comes from the PATH when installed, else stays empty.
    bool onPath = fs::exists("/usr/bin/img2webp") || fs::exists("/bin/img2webp");
    EXPECT_EQ(harness.app().simg2webpPath.isEmpty(), !onPath);
}

TEST(MainWindow, CannotBeMadeSmallerThanTheMinimum) {
    struct Case {
        QSize proposed;
        QSize expected;
    } cases[] = {
        {{500, 300}, {556, 425}},
        {{800, 300}, {800, 425}},
        {{800, 600}, {800, 600}},
        {{556, 425}, {556, 425}},
    };
    AppHarness harness;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.proposed.width() << "x" << c.proposed.height());
        EXPECT_EQ(AppDelegate::windowWillResize(c.proposed), c.expected);
        harness.app().window->resize(c.proposed);
        EXPECT_EQ(harness.app().window->size(), c.expected);
    }
}

TEST(Termination, QuitClosingTheWindowAndTheSessionEndWithStatusZero) {
    struct Case {
        const char* name;
        std::function<void(AppDelegate&)> end;
    } cases[] = {
        {"Quit menu item", [](AppDelegate& app) { app.menuitemQuit->trigger(); }},
        {"window closed", [](AppDelegate& app) { app.window->close(); }},
        {"session ends", [](AppDelegate& app) { app.applicationWillTerminate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness harness;
        EXPECT_FALSE(harness.app().localeChangeObserver.empty());
        c.end(harness.app());
        EXPECT_EQ(harness.exitStatus, 0);
        EXPECT_TRUE(harness.app().localeChangeObserver.empty());
    }
}

TEST(Termination, QuitIsOnControlQ) {
    AppHarness harness;
    EXPECT_EQ(harness.app().menuitemQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST(ScreenObserver, OnlyAChangedScreenFrameDismissesARunningRegionSelection) {
    AppHarness harness;
    auto& app = harness.app();
    const platform::RectF taken = app.recordingModel().frame_Screen();

    // No selection running: nothing changes.
    app.recordingModel().set_frame_Screen({1, 2, 3, 4});
    app.screenParametersChanged();
    EXPECT_EQ(app.recordingModel().frame_Screen(), (platform::RectF{1, 2, 3, 4}));
    app.recordingModel().set_frame_Screen(taken);

    // A selection runs and the frame is unchanged: the overlay stays.
    auto overlay = std::make_unique<Window_Transparent_Region>(app.captureMode());
    overlay->show();
    app.captureMode().pFullScreen = overlay.get();
    app.captureChoice().set_i_Type_Screen_Capture(1);
    app.screenParametersChanged();
    EXPECT_EQ(app.captureMode().pFullScreen.data(), overlay.get());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 1);

    // The screen's frame differs from the one taken: the overlay goes, full screen again.
    app.recordingModel().set_frame_Screen({0, 0, taken.width + 100, taken.height});
    app.screenParametersChanged();
    EXPECT_TRUE(app.captureMode().pFullScreen.isNull());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(app.captureChoice().i_Type_Screen_Capture(), 0);
    EXPECT_EQ(app.recordingModel().frame_Screen().width, taken.width + 100)
        << "the observer never updates the frame";
}

}  // namespace
