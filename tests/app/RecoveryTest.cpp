#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <filesystem>
#include <functional>

#include "app/AppHarness.h"
#include "app/RecoveryPrompt.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "export/FrameTiming.h"
#include "journal/Crc32c.h"
#include "journal/JournalFolder.h"
#include "journal/JournalFormat.h"
#include "journal/JournalWriter.h"
#include "recording/CompressedFrameList.h"
#include "recording/RecordingController.h"
#include "recording/RecordingFixtures.h"
#include "recording/RecordingJournal.h"
#include "recording/RecordingModel.h"
#include "support/JournalRewrite.h"
#include "support/TmpfsMount.h"
#include "support/Tools.h"
#include "support/Wait.h"
#include "trim/CutController.h"
#include "trim/JournalEdits.h"
#include "trim/Timeline.h"

namespace fs = std::filesystem;
using testsupport::AppHarness;
using testsupport::TmpfsMount;
using testsupport::waitUntil;

namespace {

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "WxHxN" of an animated WebP, as webpmux tells it (ffprobe reads no animated WebP).
std::string probeWebp(const std::string& path) {
    QProcess webpmux;
    webpmux.start(QString::fromStdString(testsupport::systemTool("webpmux")),
                  {QStringLiteral("-info"), QString::fromStdString(path)});
    webpmux.waitForFinished(30000);
    const QString info = QString::fromUtf8(webpmux.readAllStandardOutput());
    const QRegularExpressionMatch canvas =
        QRegularExpression(QStringLiteral("Canvas size: (\\d+) x (\\d+)")).match(info);
    const QRegularExpressionMatch frames =
        QRegularExpression(QStringLiteral("Number of frames: (\\d+)")).match(info);
    if (!canvas.hasMatch() || !frames.hasMatch()) {
        return info.toStdString();
    }
    return (canvas.captured(1) + "x" + canvas.captured(2) + "x" + frames.captured(1)).toStdString();
}

void quietTimers(AppDelegate& app) {
    app.timerVideoRefresh->invalidate();
    app.timerdebug1Second->invalidate();
}

void recordFrames(AppHarness& h, int count, int size, unsigned seed) {
    AppDelegate& app = h.app();
    app.OnRecordRecord(nullptr);
    for (int k = 0; k < count; ++k) {
        h.screen.queueImage(testsupport::noiseImage(size, size, seed + static_cast<unsigned>(k)));
        app.TimerRefreshVideoRoutine();
        ASSERT_TRUE(waitUntil([&] { return !app.recording().frameDue.isDue(); }));
    }
}

bool stopAndWait(AppDelegate& app) {
    app.OnRecordStop(nullptr);
    return waitUntil([&] { return app.windowProgress == nullptr && !app.recording().frameWriter; },
                     30000);
}

// A recording made and stopped, then the app gone without ending normally (as when it is
// killed): its frame files and its journal.
struct CrashedRun {
    std::vector<std::string> frameFiles;  // contents, in frame order
    fs::path journal;
};

CrashedRun recordAndCrash(const fs::path& stateFolder, int frames,
                          const std::function<void(AppHarness&)>& beforeCrash = {}) {
    CrashedRun run;
    AppHarness first;
    quietTimers(first.app());
    recordFrames(first, frames, 40, 7);
    EXPECT_TRUE(stopAndWait(first.app()));
    if (beforeCrash) {
        beforeCrash(first);
    }
    for (const fs::path& file : filesIn(first.app().s_Output_Folder.toStdString())) {
        run.frameFiles.push_back(testsupport::readFile(file));
    }
    first.delegate.reset();  // no Terminate_App: the journal stays
    const std::vector<fs::path> journals = filesIn(first.stateFolder());
    EXPECT_EQ(journals.size(), 1u);
    if (!journals.empty()) {
        fs::create_directories(stateFolder);
        run.journal = stateFolder / journals[0].filename();
        fs::copy_file(journals[0], run.journal);
    }
    return run;
}

TEST(Recovery, TheNextStartOffersTheRecordingAndRecoversOrDiscardsIt) {
    for (bool recover : {true, false}) {
        SCOPED_TRACE(recover ? "Recover" : "Discard");
        AppHarness second({.launch = false});
        const CrashedRun run = recordAndCrash(second.stateFolder(), 6);
        ASSERT_EQ(run.frameFiles.size(), 6u);
        second.dialogs.askAnswers.push_back(recover);

        second.launch();
        AppDelegate& app = second.app();
        quietTimers(app);

        ASSERT_EQ(second.dialogs.alerts.size(), 1u);
        const auto& asked = second.dialogs.alerts[0];
        EXPECT_EQ(asked.message, "IDD_RECOVER_QUESTION");
        EXPECT_EQ(asked.button, "IDD_RECOVER|IDD_DISCARD");
        EXPECT_TRUE(asked.informativeText.contains(QStringLiteral(", 6, ")))
            << asked.informativeText.toStdString();
        if (!recover) {
            EXPECT_FALSE(fs::exists(run.journal));
            EXPECT_TRUE(filesIn(app.s_Output_Folder.toStdString()).empty());
            EXPECT_EQ(app.tabviewMain->currentIndex(), 0);
            continue;
        }
        // The frames go to the frame store as after Stop, then the Cut tab.
        ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
        const auto files = filesIn(app.s_Output_Folder.toStdString());
        ASSERT_EQ(files.size(), run.frameFiles.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(testsupport::readFile(files[i]), run.frameFiles[i]) << files[i];
        }
        EXPECT_EQ(app.tabviewMain->currentIndex(), 1);
        EXPECT_TRUE(app.btnRecordRecord->isEnabled());
        // Kept until the next recording replaces it.
        EXPECT_TRUE(fs::exists(run.journal));
        recordFrames(second, 1, 16, 1);
        // Only the new recording's journal (its name may be the old one's, a second later).
        const auto journals = filesIn(second.stateFolder());
        ASSERT_EQ(journals.size(), 1u);
        EXPECT_LE(journal::scanJournalFile(journals[0]).frames.size(), 1u);
    }
}

// Recovered, the recording works as one just stopped: the Cut tab shows it whole and plays it, and
// every encoder exports all of its frames.
TEST(Recovery, ARecoveredRecordingPlaysAndExportsWithEveryEncoder) {
    for (const char* tool : {"ffmpeg", "ffprobe", "img2webp", "webpmux"}) {
        if (testsupport::systemTool(tool).empty()) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    AppHarness second({.launch = false});
    const CrashedRun run = recordAndCrash(second.stateFolder(), 6);
    ASSERT_EQ(run.frameFiles.size(), 6u);
    second.dialogs.askAnswers.push_back(true);
    second.launch();
    AppDelegate& app = second.app();
    quietTimers(app);
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    ASSERT_EQ(app.tabviewMain->currentIndex(), 1);

    EXPECT_EQ(app.recordingModel().u_Record_Current_Frame(), 6u);
    EXPECT_TRUE(app.btnCutPlay->isEnabled());
    EXPECT_EQ(app.cut().updateSelectionFrames().uFirstFrame, 0u);
    EXPECT_FALSE(
        app.window->findChild<QLabel*>(QStringLiteral("labelTrimReadout"))->text().isEmpty());
    app.OnCutPlay(nullptr);
    app.TimerRefreshPlayRoutine();
    EXPECT_EQ(app.cut().uCurrentFrame(), 1u) << "playback moves on";
    app.OnCutStop(nullptr);

    app.selectTabViewItemAtIndex(2);
    ASSERT_EQ(app.tabviewMain->currentIndex(), 2);
    EXPECT_TRUE(app.btnGIFExport->isEnabled());
    struct Export {
        const char* name;
        int gifEncoder;  // -1: the WebP export
    } const exports[] = {{"ffmpeg.gif", 0}, {"built-in.gif", 1}, {"out.webp", -1}};
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        second.dialogs.alerts.clear();
        const std::string target = (second.root / e.name).string();
        second.dialogs.savePanelAnswers.push_back(QString::fromStdString(target));
        if (e.gifEncoder >= 0) {
            app.comboGIFEncoder->setCurrentIndex(e.gifEncoder);
            app.OnGIFExport(nullptr);
        } else {
            app.Generate_WebP(nullptr);
        }
        ASSERT_TRUE(waitUntil([&] { return !app.b_Export_In_Progress(); }, 120000));
        ASSERT_EQ(second.dialogs.alerts.size(), 1u);
        EXPECT_EQ(second.dialogs.alerts[0].message, "IDD_SUCCESS")
            << second.dialogs.alerts[0].informativeText.toStdString();
        // The WebP holds all six frames. A GIF plays at 50 fps at most: at the rate the rapid
        // ticks were measured at it may leave frames out, as for a recording just stopped.
        const std::uint64_t fps = app.recordingModel().u_Record_Current_FPS();
        const std::size_t frames =
            e.gifEncoder >= 0
                ? exporting::timedOutputFrames(6, fps, fps, exporting::kGifTimebase).size()
                : 6;
        EXPECT_EQ(e.gifEncoder >= 0 ? testsupport::probeVideo(target) : probeWebp(target),
                  "40x40x" + std::to_string(frames));
    }
}

// An edited recording survives a crash: its journal keeps the edit list as it changes, and the
// recording comes back edited.
TEST(Recovery, AnEditedRecordingComesBackEdited) {
    using ms = std::chrono::milliseconds;
    AppHarness second({.launch = false});
    trim::EditList edited;
    const CrashedRun run = recordAndCrash(second.stateFolder(), 6, [&](AppHarness& first) {
        trim::Timeline& timeline = first.app().timeline();
        timeline.removeFrames({1, 3});
        timeline.moveFrames({3, 4}, 0);
        timeline.setDurations({0, 1}, ms(750));
        edited = timeline.editList();
        ASSERT_EQ(edited.frames.size(), 4u);
        const auto journals = filesIn(first.stateFolder());
        ASSERT_EQ(journals.size(), 1u);
        // In the journal while it is open, not only once the app ends.
        EXPECT_TRUE(waitUntil([&] {
            return journal::scanJournalFile(journals[0]).edits.size() == edited.frames.size();
        }));
    });
    ASSERT_EQ(run.frameFiles.size(), 6u);
    second.dialogs.askAnswers.push_back(true);
    second.launch();
    AppDelegate& app = second.app();
    quietTimers(app);
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    ASSERT_EQ(app.tabviewMain->currentIndex(), 1);

    EXPECT_EQ(app.timeline().editList(), edited);
    EXPECT_EQ(app.timeline().updateSelectionFrames(), (trim::SelectionFrames{0, 4}));
    EXPECT_EQ(app.timeline().selectedFrames(), edited.frames);

    // Edits after the recovery reach the recovered journal too, so the next crash keeps them.
    const auto journals = filesIn(second.stateFolder());
    ASSERT_EQ(journals.size(), 1u);
    const auto journalled = [&] { return journal::scanJournalFile(journals[0]).edits; };
    app.timeline().removeFrames({0, 1});
    const std::vector<journal::EditedFrame> again =
        trim::journalEdits(app.timeline().editList()).frames;
    ASSERT_EQ(again.size(), 3u);
    EXPECT_TRUE(waitUntil([&] { return journalled() == again; }));
    EXPECT_EQ(journal::scanJournalFile(journals[0]).frames.size(), 6u);
    app.timeline().undo();
    app.timeline().undo();
    EXPECT_EQ(app.timeline().editList(), edited) << "the recovered edits, where the history starts";
    EXPECT_TRUE(waitUntil([&] { return journalled() == trim::journalEdits(edited).frames; }));
}

// A crop alone is an edit too: the recording comes back cropped, its frames as recorded.
TEST(Recovery, ACroppedRecordingComesBackCropped) {
    AppHarness second({.launch = false});
    const trim::CropRect crop{3, 5, 21, 17};
    const CrashedRun run = recordAndCrash(second.stateFolder(), 6, [&](AppHarness& first) {
        first.app().timeline().setCrop(crop);
        const auto journals = filesIn(first.stateFolder());
        ASSERT_EQ(journals.size(), 1u);
        EXPECT_TRUE(
            waitUntil([&] { return journal::scanJournalFile(journals[0]).crop.has_value(); }));
    });
    ASSERT_EQ(run.frameFiles.size(), 6u);
    second.dialogs.askAnswers.push_back(true);
    second.launch();
    AppDelegate& app = second.app();
    quietTimers(app);
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    EXPECT_EQ(app.timeline().editList(), (trim::EditList{{}, crop}));
    EXPECT_EQ(app.timeline().frameCount(), 6u);
}

TEST(Recovery, UnreadableAndEmptyJournalsAreNotOffered) {
    AppHarness h({.launch = false});
    fs::create_directories(h.stateFolder());
    const fs::path garbage = h.stateFolder() / "recording-20260101-120000-1.vjournal";
    testsupport::writeFile(garbage, std::string(200, 'x'));
    h.launch();

    ASSERT_EQ(h.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(h.dialogs.alerts[0].informativeText.startsWith("IDD_JOURNAL_UNREADABLE"));
    EXPECT_FALSE(fs::exists(garbage));
    const auto left = filesIn(h.stateFolder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename().string(), garbage.filename().string() + journal::kSetAsideSuffix);
}

// A recording not exported keeps its journal on any ending but a Quit the user chose in the
// question; once exported, or given up there, it goes.
TEST(Recovery, OnlyAnAnsweredQuitOrAnExportLetsTheJournalGo) {
    enum class State { Recording, Stopped, Exported };
    enum class Ending { Signal, QuitChosen, WindowClosedQuitChosen, QuitCancelledThenSignal };
    struct Case {
        const char* name;
        State state;
        Ending ending;
        bool journalKept;
    } const cases[] = {
        {"recording, signal", State::Recording, Ending::Signal, true},
        {"recording, Quit chosen", State::Recording, Ending::QuitChosen, false},
        {"stopped, signal", State::Stopped, Ending::Signal, true},
        {"stopped, Quit chosen", State::Stopped, Ending::QuitChosen, false},
        {"stopped, window closed, Quit chosen", State::Stopped, Ending::WindowClosedQuitChosen,
         false},
        {"stopped, Quit cancelled, then a signal", State::Stopped, Ending::QuitCancelledThenSignal,
         true},
        {"exported, signal", State::Exported, Ending::Signal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        AppDelegate& app = h.app();
        quietTimers(app);
        recordFrames(h, 3, 24, 3);
        if (c.state != State::Recording) {
            ASSERT_TRUE(stopAndWait(app));
        }
        if (c.state == State::Exported) {
            if (testsupport::systemTool("img2webp").empty()) {
                GTEST_SKIP() << "img2webp is not installed";
            }
            app.selectTabViewItemAtIndex(2);
            h.dialogs.savePanelAnswers.push_back(
                QString::fromStdString((h.root / "kept.webp").string()));
            app.Generate_WebP(nullptr);
            ASSERT_TRUE(waitUntil([&] { return !app.b_Export_In_Progress(); }, 60000));
            ASSERT_TRUE(fs::exists(h.root / "kept.webp"));
        }
        ASSERT_EQ(filesIn(h.stateFolder()).size(), 1u);
        h.dialogs.alerts.clear();
        switch (c.ending) {
            case Ending::Signal:
                // What SIGTERM, SIGINT and SIGHUP run.
                app.applicationWillTerminate();
                break;
            case Ending::QuitChosen:
                h.dialogs.askAnswers.push_back(true);
                app.OnMenuQuit(nullptr);
                break;
            case Ending::WindowClosedQuitChosen: {
                h.dialogs.askAnswers.push_back(true);
                QCloseEvent event;
                QCoreApplication::sendEvent(app.window, &event);
                break;
            }
            case Ending::QuitCancelledThenSignal:
                h.dialogs.askAnswers.push_back(false);
                app.OnMenuQuit(nullptr);
                ASSERT_FALSE(h.exitStatus.has_value());
                app.applicationWillTerminate();
                break;
        }
        EXPECT_EQ(h.exitStatus, 0);
        EXPECT_EQ(h.dialogs.alerts.size(), c.ending == Ending::Signal ? 0u : 1u);
        EXPECT_EQ(filesIn(h.stateFolder()).size(), c.journalKept ? 1u : 0u);
    }
}

// The next start leaves the frame folder as it was until the offer of the recording is
// answered: its files may hold what the journal lost.
TEST(Recovery, TheFrameFolderIsEmptiedOnlyOnceTheOfferIsAnswered) {
    AppHarness second({.launch = false});
    const CrashedRun run = recordAndCrash(second.stateFolder(), 4);
    const fs::path frames = second.documents() / "Kestrin";
    fs::create_directories(frames);
    testsupport::writeFile(frames / "frame00000000.png", run.frameFiles.at(0));
    std::size_t filesWhileAsked = 0;
    second.dialogs.whileAlertShown = [&] { filesWhileAsked = filesIn(frames).size(); };
    second.dialogs.askAnswers.push_back(false);
    second.launch();
    ASSERT_EQ(second.dialogs.alerts.size(), 1u);
    EXPECT_EQ(second.dialogs.alerts[0].message, "IDD_RECOVER_QUESTION");
    EXPECT_EQ(filesWhileAsked, 1u);
    EXPECT_TRUE(filesIn(frames).empty()) << "Discard empties it";
}

// No journal can be made: the recording goes on in memory under its normal budget, also while
// the alert that says so is up, and every frame is written at Stop.
TEST(Recovery, WithoutAJournalTheRecordingGoesOnInMemory) {
    for (const char* name : {"a file as the state folder", "a file above the state folder"}) {
        SCOPED_TRACE(name);
        AppHarness h({.launch = false});
        testsupport::writeFile(h.stateFolder(), "not a folder");
        h.launch();
        AppDelegate& app = h.app();
        quietTimers(app);
        if (std::string(name).find("above") != std::string::npos) {
            app.recording().journalFolder = h.stateFolder() / "vantelo";
        }
        unsigned seed = 100;
        bool capturedDuringAlert = false;
        h.dialogs.whileAlertShown = [&] {
            for (int k = 0; k < 3; ++k) {
                h.screen.queueImage(testsupport::noiseImage(24, 24, seed++));
                app.TimerRefreshVideoRoutine();
                ASSERT_TRUE(waitUntil([&] { return !app.recording().frameDue.isDue(); }));
            }
            capturedDuringAlert = app.recordingModel().array_Images().size() == 3;
            h.dialogs.whileAlertShown = nullptr;
        };
        recordFrames(h, 4, 24, 7);
        EXPECT_TRUE(capturedDuringAlert);
        EXPECT_EQ(app.m_RecordStatus(), 1u) << "the recording still runs";
        EXPECT_GE(app.recording().memoryBudgetBytes, 64u * 1024 * 1024);
        ASSERT_TRUE(stopAndWait(app));
        ASSERT_EQ(h.dialogs.alerts.size(), 1u);
        EXPECT_TRUE(h.dialogs.alerts[0].informativeText.startsWith("IDD_JOURNAL_NOT_CREATED"));
        EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 7u);
    }
}

// The disk fails the journal, not the recording: one alert, every frame still saved.
TEST(Recovery, AFullDiskStopsTheJournalNotTheRecording) {
    AppHarness h({.launch = false});
    TmpfsMount disk(h.stateFolder(), "size=256k");
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs: " << disk.error();
    }
    h.launch();
    AppDelegate& app = h.app();
    quietTimers(app);
    recordFrames(h, 12, 128, 11);  // 64 KiB of noise each: the disk fills after a few
    ASSERT_TRUE(waitUntil([&] { return !h.dialogs.alerts.empty(); }, 10000));
    ASSERT_TRUE(stopAndWait(app));
    ASSERT_EQ(h.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(h.dialogs.alerts[0].informativeText.startsWith("IDD_JOURNAL_STOPPED"));
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 12u);
}

TEST(Recovery, TooLittleFreeSpaceEndsTheRecordingAsStop) {
    AppHarness h({.launch = false});
    QSettings(QString::fromStdString(h.settingsFile.string()), QSettings::IniFormat)
        .setValue(QLatin1String(recording::kFreeSpaceMarginKey), QStringLiteral("999999999"));
    h.launch();
    AppDelegate& app = h.app();
    quietTimers(app);
    recordFrames(h, 4, 24, 5);
    app.recording().TimerDebug1SecondRoutine();
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    EXPECT_EQ(app.m_RecordStatus(), 0u);
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 4u);
    ASSERT_EQ(h.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(h.dialogs.alerts[0].informativeText.startsWith("IDD_DISK_SPACE_LOW"));
}

TEST(Recovery, EveryShippedLanguageTranslatesTheJournalTexts) {
    QDir folder(QStringLiteral(VANTELO_BUILD_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("vantelo_*.qm")});
    ASSERT_GE(files.size(), 3);
    QTranslator english;
    ASSERT_TRUE(english.load(folder.filePath(QStringLiteral("vantelo_en.qm"))));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder.filePath(file)));
        for (const QString& key : journalTextKeys()) {
            const QByteArray id = key.toUtf8();
            const QString text = translator.translate(nullptr, id.constData());
            EXPECT_FALSE(text.isEmpty()) << id.constData();
            const QString source = english.translate(nullptr, id.constData());
            for (QLatin1String marker :
                 {QLatin1String("%1"), QLatin1String("%2"), QLatin1String("%3")}) {
                EXPECT_EQ(text.contains(marker), source.contains(marker))
                    << id.constData() << " " << marker.data();
            }
        }
    }
}

std::vector<journal::FrameKind> kindsIn(const fs::path& journalPath) {
    std::vector<journal::FrameKind> kinds;
    for (const journal::FrameRecord& record : journal::scanJournalFile(journalPath).frames) {
        kinds.push_back(record.kind);
    }
    return kinds;
}

bool anyAlertStartsWith(const testsupport::ScriptedDialogs& dialogs, const char* key) {
    return std::any_of(dialogs.alerts.begin(), dialogs.alerts.end(), [&](const auto& alert) {
        return alert.informativeText.startsWith(QLatin1String(key));
    });
}

// A delta with no base before it (here the first record) costs only itself: restore goes on at
// the next key frame, and the question counts what will come back.
TEST(Recovery, AFirstRecordThatCannotBeDecodedCostsOnlyItself) {
    AppHarness second({.launch = false});
    const CrashedRun run = recordAndCrash(second.stateFolder(), 6);
    ASSERT_EQ(run.frameFiles.size(), 6u);
    // Frame 0 and the deltas after it go; the frames from the next key frame on come back.
    const std::vector<journal::FrameKind> kinds = kindsIn(run.journal);
    const auto nextKey = static_cast<std::size_t>(
        std::find(kinds.begin() + 1, kinds.end(), journal::FrameKind::Key) - kinds.begin());
    ASSERT_LT(nextKey, kinds.size()) << "frames of noise pack as key frames";
    const std::size_t comingBack = kinds.size() - nextKey;
    ASSERT_TRUE(testsupport::rewriteJournalFrame(
        run.journal, 0, [](journal::FrameRecord& r) { r.kind = journal::FrameKind::Delta; }));
    second.dialogs.askAnswers.push_back(true);

    second.launch();
    AppDelegate& app = second.app();
    quietTimers(app);
    ASSERT_GE(second.dialogs.alerts.size(), 1u);
    EXPECT_EQ(second.dialogs.alerts[0].message, "IDD_RECOVER_QUESTION");
    EXPECT_TRUE(
        second.dialogs.alerts[0].informativeText.contains(QStringLiteral(", %1, ").arg(comingBack)))
        << second.dialogs.alerts[0].informativeText.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    const auto files = filesIn(app.s_Output_Folder.toStdString());
    ASSERT_EQ(files.size(), comingBack);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(testsupport::readFile(files[i]), run.frameFiles[nextKey + i]) << files[i];
    }
    EXPECT_EQ(second.dialogs.alerts.size(), 1u);
}

// A tiny file announcing frames of 30000 x 30000 pixels: set aside with a message before it is
// offered, so it is not offered (nor restored) again at every start; nothing is allocated for it.
TEST(Recovery, AJournalWhoseFramesExceedTheMemoryIsSetAsideUnasked) {
    AppHarness h({.launch = false});
    const journal::JournalHeader header{
        .startTimeUs = 1'766'000'000'000'000,
        .width = 30000,
        .height = 30000,
        .framesPerSecond = 5.0,
        .payloadFormat = recording::CompressedFrameList::kPayloadFormat};
    auto writer = journal::JournalWriter::create(h.stateFolder(), header, nullptr);
    ASSERT_TRUE(writer);
    const fs::path path = writer->path();
    for (std::uint32_t n = 0; n < 3; ++n) {
        journal::FrameRecord record;
        record.frameNumber = record.sourceFrame = n;
        record.kind = journal::FrameKind::Key;
        record.width = record.height = 30000;
        record.area = {0, 0, 30000, 30000};
        record.nominalWidth = record.nominalHeight = 30000.0;
        ASSERT_TRUE(writer->append(record, std::make_shared<std::vector<std::uint8_t>>(16)));
    }
    writer->finish(journal::JournalWriter::Ending::Keep);
    writer.reset();
    EXPECT_LT(fs::file_size(path), 1024u);

    h.launch();
    AppDelegate& app = h.app();
    quietTimers(app);
    ASSERT_EQ(h.dialogs.alerts.size(), 1u);
    const QString& text = h.dialogs.alerts[0].informativeText;
    EXPECT_TRUE(text.startsWith("IDD_JOURNAL_UNREADABLE")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("30000 × 30000"))) << text.toStdString();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(path.string() + journal::kSetAsideSuffix));
    EXPECT_EQ(app.tabviewMain->currentIndex(), 0);
    EXPECT_TRUE(filesIn(app.s_Output_Folder.toStdString()).empty());
}

// A payload whose CRC holds but whose bytes do not decode: the frame is told of as damaged, the
// others are saved, and the disk is not blamed.
TEST(Recovery, ACorruptPayloadIsReportedAsDamageNotAsAFullDisk) {
    AppHarness second({.launch = false});
    const CrashedRun run = recordAndCrash(second.stateFolder(), 6);
    ASSERT_EQ(run.frameFiles.size(), 6u);
    // A key frame after frame 1 gets bytes that do not decode; it and the deltas built on it are
    // lost.
    const std::vector<journal::FrameKind> kinds = kindsIn(run.journal);
    const auto corrupted = static_cast<std::uint32_t>(
        std::find(kinds.begin() + 2, kinds.end(), journal::FrameKind::Key) - kinds.begin());
    ASSERT_LT(corrupted, kinds.size()) << "frames of noise pack as key frames";
    std::size_t lost = 1;
    while (corrupted + lost < kinds.size() &&
           kinds[corrupted + lost] == journal::FrameKind::Delta) {
        ++lost;
    }
    const journal::JournalScan scan = journal::scanJournalFile(run.journal);
    ASSERT_TRUE(testsupport::rewriteJournalFrame(
        run.journal, corrupted, [](journal::FrameRecord&) {},
        std::string(scan.frames[corrupted].dataLength, 'x')));
    second.dialogs.askAnswers.push_back(true);

    second.launch();
    AppDelegate& app = second.app();
    quietTimers(app);
    ASSERT_TRUE(waitUntil([&] { return !app.recording().frameWriter; }, 30000));
    ASSERT_TRUE(waitUntil([&] { return second.dialogs.alerts.size() >= 2; }));
    EXPECT_EQ(second.dialogs.alerts.size(), 2u);
    EXPECT_TRUE(second.dialogs.alerts[0].informativeText.contains(QStringLiteral(", 6, ")));
    const QString& told = second.dialogs.alerts[1].informativeText;
    EXPECT_TRUE(told.startsWith("IDD_FRAMES_DAMAGED")) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("(%1, 6, ").arg(lost))) << told.toStdString();
    EXPECT_FALSE(anyAlertStartsWith(second.dialogs, "IDD_FRAMES_NOT_WRITTEN"));
    EXPECT_EQ(app.recording().frameWriteFailures, 0u);
    EXPECT_EQ(filesIn(app.s_Output_Folder.toStdString()).size(), 6 - lost);
    EXPECT_FALSE(fs::exists(app.framePath(corrupted).toStdString()));
    EXPECT_EQ(testsupport::readFile(app.framePath(0).toStdString()), run.frameFiles[0]);
    EXPECT_EQ(testsupport::readFile(app.framePath(1).toStdString()), run.frameFiles[1]);
}

}  // namespace
