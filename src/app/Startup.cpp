#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "app/AppDelegate.h"
#include "app/GlobalShortcutSetup.h"
#include "app/Log.h"
#include "app/RecoveryPrompt.h"
#include "app/WindowSize.h"
#include "app/ui/GatedTabWidget.h"
#include "app/ui/MainWindow.h"
#include "export/ExportController.h"
#include "export/GifSettings.h"
#include "export/ToolRunner.h"
#include "framestore/FolderCreation.h"
#include "framestore/FolderEmptying.h"
#include "framestore/FrameFiles.h"
#include "framestore/PngEncoder.h"
#include "framestore/SaveImage.h"
#include "framestore/WorkingFolders.h"
#include "journal/JournalFolder.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/ToolLookup.h"
#include "platform/qt/ComboPopup.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/RepeatingTimer.h"
#include "recording/RecordingController.h"
#include "recording/RecordingModel.h"
#include "recording/RefreshInterval.h"
#include "recording/ScreenShareFlow.h"
#include "region/CaptureChoice.h"
#include "region/CaptureModeController.h"
#include "region/HowToFlag.h"
#include "region/ui/Window_Transparent_Region.h"
#include "trim/JournalEdits.h"
#include "trim/Timeline.h"

namespace {

// Qt's screen geometry is top-left based across the virtual desktop; the app's frames are
// lower-left based with the primary screen's bottom edge at y = 0.
platform::RectF lowerLeftFrame(const QRect& geometry) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    double primaryHeight = primary ? primary->geometry().height() : geometry.height();
    return {static_cast<double>(geometry.x()),
            primaryHeight - static_cast<double>(geometry.y() + geometry.height()),
            static_cast<double>(geometry.width()), static_cast<double>(geometry.height())};
}

}  // namespace

void AppDelegate::awakeFromNib() {
    listOptions = 1;
    imageOptions = 0;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    imageBounds = {-kInfinity, -kInfinity, kInfinity, kInfinity};
}

void AppDelegate::applicationDidFinishLaunching() {
    s_App_Name = QStringLiteral("Vantelo");
    lookUpInterfaceTexts();
    recording_->texts = {
        .s_IDD_FRAMES_NOT_WRITTEN = s_IDD_FRAMES_NOT_WRITTEN,
        .s_IDD_FPS = s_IDD_FPS,
        .s_IDD_NOTE = s_IDD_NOTE,
        .s_IDD_OK = s_IDD_OK,
        .s_IDD_CANCEL = s_IDD_CANCEL,
    };
    exporter_->setTexts(exportTexts());
    placeInterfaceTexts();
    setUpIcons();
    captureChoice_->set_u_FPS(5);

    sffmpegPath = QString::fromStdString(
        platform::findTool("ffmpeg", environment_.executableDir.toStdString(),
                           environment_.pathVariable.toStdString()));
    simg2webpPath = QString::fromStdString(
        platform::findTool("img2webp", environment_.executableDir.toStdString(),
                           environment_.pathVariable.toStdString()));

    if (!createWorkingFolders()) {
        return;
    }
    recording_->tellKeptRecordings();
    // The frame folder is emptied once the offer of an unfinished recording is answered.
    RemoveAllContentInFolder(s_Export_Folder);
    RemoveAllContentInFolder(s_Pallete_Folder);

    GetScreenSize();
    captureChoice_->set_rect_Screen_Region(recordingModel_->frame_Screen());
    captureChoice_->set_arrayScreenPointSquare({});

    const QString howToKey = QLatin1String(region::kShowSelectRegionHowToKey);
    auto howTo =
        region::readShowSelectRegionHowTo(settings_->value(howToKey).toString().toStdString());
    captureChoice_->set_b_Show_Select_Region_How_To(howTo.b_Show_Select_Region_How_To);
    if (howTo.storeDefault) {
        settings_->setValue(howToKey,
                            QString::fromStdString(region::formatShowSelectRegionHowTo(1)));
        settings_->sync();
    }

    fillFrameRateList();
    recordingModel_->set_imgScreenCapture(platform::Image());
    recordingModel_->set_imageScreenCaptureFinal(platform::Image());

    recordingModel_->set_recordState({});
    recording_->applyRecordControls();
    timeline_->setPercents({});
    timeline_->set_playState({});
    selectTab(MainTab::Record);
    setSubmenus(true, false, false);

    recordingModel_->set_i_debug_number_of_view_refresh(0);
    startOneSecondTimer();
    startRefreshTimer();

    window->setWindowTitle(QStringLiteral("Vantelo"));
    window->show();
    window->raise();
    window->activateWindow();
    offerUnfinishedRecording();

    captureMode_->pFullScreen = nullptr;
    registerScreenObserver();
    shareFlow_->start();
    setUpTrayIcon();
    globalShortcuts = startGlobalShortcuts(*this);
}

bool AppDelegate::createWorkingFolders() {
    auto folders = framestore::workingFoldersIn(
        framestore::documentsFolderExpanded(environment_.documentsFolder.toStdString()));
    s_Output_Folder = QString::fromStdString(folders.output);
    s_Export_Folder = QString::fromStdString(folders.exportFolder);
    s_Pallete_Folder = QString::fromStdString(folders.pallete);

    const struct {
        const QString& path;
        const char* errorNumber;
    } steps[] = {
        {s_Output_Folder, "0008"},
        {s_Export_Folder, "0009"},
        {s_Pallete_Folder, "0010"},
    };
    //: The alert when a working folder cannot be made; %1 is the error's number ("0008").
    auto failureText = [](const char* number) {
        return filledInText(qtTrId("IDD_STARTUP_FOLDER_FAILED"), {QLatin1String(number)});
    };
    for (const auto& step : steps) {
        // A link or a file there is refused: emptying it later would act on something else.
        const std::string path = step.path.toStdString();
        if (!framestore::ensureFolderExists(path) ||
            framestore::workingFolderState(path) != framestore::FolderState::Folder) {
            qCWarning(lcApp, "%s is not a folder Vantelo can use", qPrintable(step.path));
            showErrorAlert(failureText(step.errorNumber));
            Terminate_App();
            return false;
        }
    }
    // Held from now on: a link later put in the frame folder's place never receives a frame.
    outputFolderHandle_ = std::make_shared<const framestore::FolderHandle>(
        framestore::FolderHandle::open(s_Output_Folder.toStdString()));
    if (!outputFolderHandle_->isOpen()) {
        qCWarning(lcApp, "%s cannot be opened", qPrintable(s_Output_Folder));
        showErrorAlert(failureText(steps[0].errorNumber));
        Terminate_App();
        return false;
    }
    return true;
}

void AppDelegate::fillFrameRateList() {
    for (int rate = 1; rate <= exporting::kGifRateCount; ++rate) {
        comboGIFFPS->addItem(QString::number(rate));
    }
    comboGIFFPS->setCurrentIndex(exporting::originalRateIndex(captureChoice_->u_FPS()));
    platform::boundPopupHeight(comboGIFFPS);
}

void AppDelegate::GetScreenSize() {
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) {
        recordingModel_->set_frame_Screen({});
        recordingModel_->set_size_Screen({});
        return;
    }
    const platform::RectF frame = lowerLeftFrame(screen->geometry());
    recordingModel_->set_frame_Screen(frame);
    recordingModel_->set_size_Screen(frame.size());
}

QSize AppDelegate::windowWillResize(QSize proposedSize) {
    return mainWindowSizeFor(proposedSize);
}

void AppDelegate::windowWillClose() {
    Terminate_App();
}

void AppDelegate::applicationWillTerminate() {
    Terminate_App();
}

void AppDelegate::Terminate_App() {
    if (terminating_) {
        return;
    }
    terminating_ = true;
    for (const auto& connection : localeChangeObserver) {
        disconnect(connection);
    }
    localeChangeObserver.clear();
    // A recording not exported, or not even stopped, keeps its journal for the next start on
    // any ending (a logout, a signal) but a Quit the user chose in the question.
    if (quitGuard.journalMayGo(recordingUnderWay())) {
        recording_->removeJournal();
    }
    // No encoder may outlive the app or leave a partial file behind.
    if (exporter_) {
        exporter_->abandonExport();
    }
    if (environment_.toolRunner || ownedToolRunner_) {
        toolRunner().endAll();
    }
    environment_.exitProcess(0);
}

void AppDelegate::registerScreenObserver() {
    auto* app = qApp;
    localeChangeObserver.push_back(
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watchScreen(screen);
            screenParametersChanged();
        }));
    localeChangeObserver.push_back(
        connect(app, &QGuiApplication::screenRemoved, this, &AppDelegate::screenParametersChanged));
    localeChangeObserver.push_back(connect(app, &QGuiApplication::primaryScreenChanged, this,
                                           &AppDelegate::screenParametersChanged));
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
}

void AppDelegate::watchScreen(QScreen* screen) {
    localeChangeObserver.push_back(
        connect(screen, &QScreen::geometryChanged, this, &AppDelegate::screenParametersChanged));
}

void AppDelegate::screenParametersChanged() {
    if (!captureMode_->pFullScreen) {
        return;
    }
    QScreen* screen = window ? window->screen() : nullptr;
    platform::RectF frame = screen ? lowerLeftFrame(screen->geometry()) : platform::RectF{};
    if (frame == recordingModel_->frame_Screen()) {
        return;
    }
    captureMode_->endSelectionForNewScreen();
}

void AppDelegate::RemoveAllContentInFolder(const QString& folder) {
    framestore::removeAllContentInFolder(folder.toStdString(), [](const std::string& line) {
        qCWarning(lcApp, "%s", line.c_str());
    });
}

bool AppDelegate::saveImage(const platform::Image& image, const QString& path) const {
    return framestore::saveImage(image, path.toStdString(), framestore::defaultPngEncoder());
}

QString AppDelegate::framePath(std::uint64_t frameNumber) const {
    return QString::fromStdString(
        framestore::frameFilePath(s_Output_Folder.toStdString(), frameNumber));
}

bool AppDelegate::frameZeroExists() const {
    std::error_code error;
    return std::filesystem::exists(framePath(0).toStdString(), error);
}

void AppDelegate::startOneSecondTimer() {
    timerdebug1Second->invalidate();
    timerdebug1Second->startSeconds(1.0);
}

void AppDelegate::startRefreshTimer() {
    timerVideoRefresh->invalidate();
    timerVideoRefresh->startSeconds(
        static_cast<double>(recording::refreshIntervalSeconds(captureChoice_->u_FPS())));
}

void AppDelegate::offerUnfinishedRecording() {
    recording_->journalFolder = environment_.stateFolder.isEmpty()
                                    ? journal::journalFolder()
                                    : std::filesystem::path(environment_.stateFolder.toStdString());
    if (recording_->journalFolder.empty()) {
        qCWarning(lcApp,
                  "no state folder (neither XDG_STATE_HOME nor HOME is set): recordings "
                  "are not journaled");
    }
    const bool recovered =
        offerRecovery(recording_->journalFolder,
                      {.dialogs = *environment_.dialogs,
                       .window = window,
                       .recover =
                           [this](const std::shared_ptr<journal::JournalReader>& reader,
                                  const std::filesystem::path& path) {
                               // For the timeline once the recovered frames are stored.
                               if (reader) {
                                   recoveredTimeline_ = trim::recoveredTimeline(reader->scan());
                               }
                               if (!recording_->recoverRecording(reader, path)) {
                                   recoveredTimeline_ = {};
                                   return false;
                               }
                               return true;
                           },
                       .alert = [this](const QString& text) { showErrorAlert(text); }});
    // A recovery empties it itself, once the journal's frames are in memory.
    if (!recovered) {
        RemoveAllContentInFolder(s_Output_Folder);
    }
}
