#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <optional>

#include "app/ui/MainWindow.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingModel.h"
#include "recording/StartDelay.h"

using namespace testsupport;

namespace {

TEST(StartDelay, OnlyTheOfferedDelaysAreTakenFromTheSettings) {
    struct Case {
        int stored, seconds;
    } cases[] = {{0, 0}, {3, 3}, {5, 5}, {10, 10}, {4, 0}, {-3, 0}, {600, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(recording::startDelayFromSetting(c.stored), c.seconds) << c.stored;
    }
}

class StartDelayTab : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR "/vantelo_en.qm")));
        QCoreApplication::installTranslator(&english);
        h.emplace();
        h->launch();
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    AppDelegate& app() { return h->app(); }
    recording::StartDelay& delay() { return app().recording().startDelay(); }
    std::string line() {
        return app()
            .window->findChild<QLabel*>(QStringLiteral("labelRecordStatus"))
            ->text()
            .toStdString();
    }
    recording::RecordStatus status() { return app().recordingModel().recordState().status(); }

    QTranslator english;
    // Made once the English texts are installed, as the app is.
    std::optional<RecordingHarness> h;
};

TEST_F(StartDelayTab, TheRecordMenuOffersTheDelaysAndRemembersTheChoice) {
    auto* submenu = app().window->findChild<QMenu*>(QStringLiteral("menuStartDelay"));
    ASSERT_NE(submenu, nullptr);
    const QList<QAction*> actions = submenu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text().toStdString(), "No Delay");
    EXPECT_TRUE(actions[0]->isChecked()) << "no delay by default";
    EXPECT_EQ(actions[3]->text().toStdString(), "10 Seconds");
    actions[2]->trigger();
    EXPECT_EQ(app().settings().value("Recording/StartDelaySeconds").toInt(), 5);
    EXPECT_EQ(delay().seconds(), 5);
}

TEST_F(StartDelayTab, ACountdownShowsEachSecondThenRecordsOrIsCancelledByRecord) {
    app().OnRecordRecord(nullptr);
    EXPECT_EQ(status(), recording::RecordStatus::Recording) << "no delay: at once";
    app().OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !app().recordingModel().recordState().savePassRunning(); }));

    delay().setSeconds(3);
    app().OnRecordRecord(nullptr);
    for (int left : {3, 2, 1}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(status(), recording::RecordStatus::Stopped);
        EXPECT_EQ(line(),
                  "Recording starts in " + std::to_string(left) + " s (Record again to cancel)");
        EXPECT_EQ(app().window->windowTitle().toStdString(), "Vantelo — Recording starts in " +
                                                                 std::to_string(left) +
                                                                 " s (Record again to cancel)");
        delay().tick();
    }
    EXPECT_EQ(status(), recording::RecordStatus::Recording);
    EXPECT_EQ(line().rfind("Recording 00:00", 0), 0u) << line();
    app().OnRecordStop(nullptr);
    ASSERT_TRUE(waitUntil([&] { return !app().recordingModel().recordState().savePassRunning(); }));

    app().OnRecordRecord(nullptr);
    delay().tick();
    app().OnRecordRecord(nullptr);  // cancels
    EXPECT_FALSE(delay().counting());
    delay().tick();
    delay().tick();
    EXPECT_EQ(status(), recording::RecordStatus::Stopped);
    EXPECT_EQ(line().rfind("Full screen", 0), 0u) << line();
}

}  // namespace
